// Start-up comes with the application shell; until then the program only says so.
#include <cstdio>

int main() {
  std::puts("Morvantide");
  return 0;
}
