# Writes OUT: a digest of FILES ("|" between them), the key under which the
# timing programs keep the school's file they write.
string(REPLACE "|" ";" files "${FILES}")
set(all "")
foreach(f IN LISTS files)
  file(SHA256 "${f}" h)
  string(APPEND all "${h}")
endforeach()
string(SHA256 key "${all}")
string(SUBSTRING "${key}" 0 24 key)
file(WRITE "${OUT}" "${key}\n")
