/*
 * Streams one month's journal rows through a single MonthRow that is overwritten on each step. The
 * constructor runs JournalMonthQuery and resolves column names to positions, so reading a row
 * needs no name lookups. Each MonthField keeps common types in a light form and falls back to a
 * db::Value for the rest. From there a row can give the state for the tag rules, cell text, or a
 * byte key for telling whether it has changed. Text is held as a view, so whatever must outlive
 * the next call to Next has to be copied.
 */
#include "journal/month_rows.h"

#include <cstring>
#include <iterator>
#include <utility>
#include <variant>

#include "core/database.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/money.h"
#include "platform/db/row_reader.h"

namespace journal {

namespace {

// The fields of the row state, each with the column it is read from.
constexpr std::pair<const char*, FieldView RowStateView::*> kStateFields[] = {
    {"SPAP", &RowStateView::SPAP},       {"SIT", &RowStateView::SIT},         {"Status", &RowStateView::Status},
    {"FTran", &RowStateView::FTran},     {"WRKCode", &RowStateView::WRKCode}, {"FID", &RowStateView::FID},
    {"MainGrp", &RowStateView::MainGrp}, {"CATR", &RowStateView::CATR},       {"Rem", &RowStateView::Rem},
    {"CHQ_No", &RowStateView::CHQ_No},   {"KNNBY", &RowStateView::KNNBY},     {"STEPCODE", &RowStateView::STEPCODE},
};

}  // namespace

// Read and AppendTo serve only the row's loops below, inlined there: they run for
// every field of a month.
inline void MonthField::Read(const db::RowReader& rd, int position, bool currency) {
  const db::RowReader::Stored s = rd.StoredField(position);
  using T = db::RowReader::Type;
  switch (s.type) {
    case T::Null: kind_ = Kind::Null; return;
    case T::Integer:
      // The integer of a currency column is the raw form of Money, so it is kept as it is and only
      // marked as an amount.
      kind_ = currency ? Kind::Amount : Kind::Int;
      integer_ = s.integer;
      return;
    case T::Text:
      // Text in a currency column is not taken as text; it goes on to the general path below,
      // where the reader makes the value.
      if (!currency) {
        kind_ = Kind::Text;
        text_ = s.text;
        return;
      }
      break;
    case T::Real:
    case T::Blob: break;
  }
  kind_ = Kind::Other;
  value_ = rd.Field(position);
}

// Writes a tag byte, a four-byte length and the bytes, so "AB" takes 1 + 4 + 2 = 7 bytes and a
// Null just one. The length keeps neighbours apart: "ab" then "c" gives another key than "a" then
// "bc".
inline void MonthField::AppendTo(std::string& key) const {
  auto raw = [&](char tag, const void* p, size_t n) {
    char head[5] = {tag};
    const uint32_t len = static_cast<uint32_t>(n);
    std::memcpy(head + 1, &len, sizeof len);
    key.append(head, sizeof head);
    key.append(static_cast<const char*>(p), n);
  };
  switch (kind_) {
    case Kind::Null: key += 'N'; return;
    case Kind::Text: return raw('T', text_.data(), text_.size());
    case Kind::Int: return raw('I', &integer_, sizeof integer_);
    case Kind::Amount: return raw('M', &integer_, sizeof integer_);
    case Kind::Other: break;
  }
  struct A {
    decltype(raw)& r;
    std::string& k;
    void operator()(std::monostate) { k += 'N'; }
    void operator()(int64_t x) { r('I', &x, sizeof x); }
    void operator()(double x) { r('R', &x, sizeof x); }
    void operator()(Money m) {
      const int64_t v = m.Raw();
      r('M', &v, sizeof v);
    }
    void operator()(const std::string& t) { r('S', t.data(), t.size()); }
  };
  std::visit(A{raw, key}, value_.storage());
}

// Makes an owned value, with text copied out of the row, so it may be kept after the reader moves
// on.
db::Value MonthField::Value() const {
  switch (kind_) {
    case Kind::Null: return db::Value();
    case Kind::Text: return db::Value(std::string(text_));
    case Kind::Int: return db::Value(integer_);
    case Kind::Amount: return db::Value(Money::FromRaw(integer_));
    case Kind::Other: break;
  }
  return value_;
}

// Text comes back as a view of the row itself, while numbers are written into scratch and last
// until scratch is next changed. Null looks like an empty text here, so a caller who must tell
// them apart asks Null() first.
std::string_view MonthField::View(std::string& scratch) const {
  switch (kind_) {
    case Kind::Null: return {};
    case Kind::Text: return text_;
    case Kind::Int: {
      // The longest 64-bit integer takes 20 characters with its sign, so 24 are enough.
      char digits[24];
      const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, integer_);
      scratch.assign(digits, end);
      return scratch;
    }
    case Kind::Amount: scratch = Money::FromRaw(integer_).PlainText(); return scratch;
    case Kind::Other: scratch = value_.Text(); return scratch;
  }
  return {};
}

// Serves the Int, Amount and Other kinds. A Text field's bytes are in text_, which is not looked
// at here.
void MonthField::AppendOtherCell(Conv conv, std::string& out) const {
  if (conv == Conv::SpacePlusTrimmed) out += ' ';
  // Numbers have no spaces to trim.
  if (kind_ == Kind::Int) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, integer_).ptr);
    return;
  }
  if (kind_ == Kind::Amount) return Money::FromRaw(integer_).AppendPlainText(out);
  const std::string other = value_.Text();
  std::string_view t = other;
  if (conv != Conv::Text) {
    const size_t b = t.find_first_not_of(' ');
    // For "  AB " the first non-space is at 2 and the last at 3, so 3 + 1 - 2 = 2 characters are
    // kept. A text of spaces alone becomes empty.
    t = b == std::string_view::npos ? std::string_view() : t.substr(b, t.find_last_not_of(' ') + 1 - b);
  }
  out.append(t);
}

void MonthRow::StateInto(RowStateView& st) const {
  // state_ and kStateFields are matched by index, so a field added to one needs its place in the
  // other.
  static_assert(std::tuple_size_v<decltype(state_)> == std::size(kStateFields));
  for (size_t i = 0; i < state_.size(); ++i) {
    const MonthField& f = At(state_[i]);
    FieldView& out = st.*kStateFields[i].second;
    if (f.Null()) out.reset();
    else out = f.View(stateScratch_[i]);
  }
}

void MonthRow::AppendKey(std::string& key) const {
  // The row's key is written in one piece: its length first, then each field
  // straight into place, as AppendTo writes it.
  size_t bytes = 0;
  for (const MonthField& f : fields_) {
    switch (f.kind_) {
      case MonthField::Kind::Null: bytes += 1; break;
      case MonthField::Kind::Text: bytes += 5 + f.text_.size(); break;
      case MonthField::Kind::Int:
      case MonthField::Kind::Amount: bytes += 5 + sizeof f.integer_; break;
      case MonthField::Kind::Other:
        // One field of this kind sends the whole row through AppendTo. Nothing has been added to
        // the key yet, as this pass only counts, so no bytes are written twice.
        for (const MonthField& g : fields_) g.AppendTo(key);
        return;
    }
  }
  const size_t at = key.size();
  // The count must match exactly what the second loop writes, because the pointer moves on without
  // a bounds check. A Null, "AB" and an integer take 1 + 7 + 13 = 21 bytes.
  key.resize(at + bytes);
  char* p = key.data() + at;
  auto raw = [&p](char tag, const void* data, size_t n) {
    *p = tag;
    const uint32_t len = static_cast<uint32_t>(n);
    std::memcpy(p + 1, &len, sizeof len);
    std::memcpy(p + 5, data, n);
    p += 5 + n;
  };
  for (const MonthField& f : fields_) {
    switch (f.kind_) {
      case MonthField::Kind::Null: *p++ = 'N'; break;
      case MonthField::Kind::Text: raw('T', f.text_.data(), f.text_.size()); break;
      case MonthField::Kind::Int: raw('I', &f.integer_, sizeof f.integer_); break;
      case MonthField::Kind::Amount: raw('M', &f.integer_, sizeof f.integer_); break;
      case MonthField::Kind::Other: break;
    }
  }
}

void MonthRow::Read(const db::RowReader& rd) {
  for (size_t c = 0; c < fields_.size(); ++c) fields_[c].Read(rd, static_cast<int>(c), currency_[c]);
}

MonthRows::MonthRows(const std::string& year, const std::string& month) {
  OpenReadConnection(cn_);
  rd_ = std::make_unique<db::RowReader>(cn_, JournalMonthQuery(), std::vector<db::Value>{year, month});
  // Each field is found by the position looked up once.
  auto at = [&](const char* column) {
    const int p = rd_->ColumnIndex(column);
    // A missing column stops the fill here, before the first row is handed out.
    if (p < 0) throw db::Error(JournalMonthQuery(), std::string("no column ") + column);
    return p;
  };
  MonthRow& r = row_;
  for (size_t i = 0; i < r.state_.size(); ++i) r.state_[i] = at(kStateFields[i].first);
  r.trnDate_ = at("TrnDate");
  r.d8601_ = at("D8601");
  r.amt_ = at("Amt");
  // Kept in step with JournalFieldColumns: the position at index i belongs to entry i of that
  // table.
  for (const FieldColumn& fc : JournalFieldColumns()) r.columns_.push_back(at(fc.field));
  const int columns = rd_->ColumnCount();
  r.fields_.resize(static_cast<size_t>(columns));
  r.currency_.resize(static_cast<size_t>(columns));
  // Whether a column holds money is asked once per column and then used for every row.
  for (int c = 0; c < columns; ++c) r.currency_[static_cast<size_t>(c)] = rd_->Currency(c);
}

// Defined here, where RowReader is a complete type, as unique_ptr needs in order to delete it.
MonthRows::~MonthRows() = default;

// Each call overwrites the row returned by the one before. After the last row the reader is
// released before its connection is closed, and further calls return nullptr again.
const MonthRow* MonthRows::Next() {
  if (!rd_) return nullptr;
  if (!rd_->Next()) {
    rd_.reset();
    cn_.Close();
    return nullptr;
  }
  row_.Read(*rd_);
  return &row_;
}

}  // namespace journal
