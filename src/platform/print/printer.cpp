#include "platform/print/printer.h"

namespace print {

namespace {
std::shared_ptr<Backend>& TheBackend() {
  static std::shared_ptr<Backend> b;
  return b;
}
}  // namespace

Printer& DefaultPrinter() {
  static Printer p;
  return p;
}

void SetBackend(std::shared_ptr<Backend> backend) { TheBackend() = std::move(backend); }
Backend* GetBackend() { return TheBackend().get(); }
int PrinterCount() { return GetBackend() ? GetBackend()->PrinterCount() : 0; }

Font Printer::CurrentFont() const { return Font{FontName, FontSize, FontBold, FontTransparent}; }

double Printer::ToCm(double v) const {
  switch (ScaleMode) {
    case vbCentimeters: return v;
    case 6: return v / 10.0;           // millimetres
    case 5: return v * 2.54;           // inches
    case 2: return v * 2.54 / 72.0;    // points
    case 3: return v * 15.0 / 567.0;   // pixels of 15 twips
    default: return v / 567.0;         // twips
  }
}

double Printer::FromCm(double cm) const {
  switch (ScaleMode) {
    case vbCentimeters: return cm;
    case 6: return cm * 10.0;
    case 5: return cm / 2.54;
    case 2: return cm * 72.0 / 2.54;
    case 3: return cm * 567.0 / 15.0;
    default: return cm * 567.0;
  }
}

void Printer::Begin() {
  if (inDoc_) return;
  if (Backend* b = GetBackend()) {
    b->NameDoc(DocName);
    b->BeginDoc(Orientation);
  }
  inDoc_ = true;
  page_ = 1;
}

void Printer::Print(const std::string& text) {
  Backend* b = GetBackend();
  if (!b) return;
  Begin();
  if (!text.empty()) b->Text(ToCm(CurrentX), ToCm(CurrentY), text, CurrentFont());
  CurrentX = 0;
  CurrentY += TextHeight();
}

void Printer::PrintSameLine(const std::string& text) {
  Backend* b = GetBackend();
  if (!b) return;
  Begin();
  b->Text(ToCm(CurrentX), ToCm(CurrentY), text, CurrentFont());
  CurrentX += TextWidth(text);
}

void Printer::Line(double x1, double y1, double x2, double y2) {
  Backend* b = GetBackend();
  if (!b) return;
  Begin();
  b->Line(ToCm(x1), ToCm(y1), ToCm(x2), ToCm(y2), DrawWidth);
  CurrentX = x2;
  CurrentY = y2;
}

void Printer::Box(double x1, double y1, double x2, double y2) {
  Backend* b = GetBackend();
  if (!b) return;
  Begin();
  b->Box(ToCm(x1), ToCm(y1), ToCm(x2), ToCm(y2), DrawWidth);
  CurrentX = x2;
  CurrentY = y2;
}

double Printer::TextWidth(const std::string& text) {
  Backend* b = GetBackend();
  return b ? FromCm(b->TextWidthCm(text, CurrentFont())) : 0.0;
}

double Printer::TextHeight(const std::string&) {
  Backend* b = GetBackend();
  return b ? FromCm(b->TextHeightCm(CurrentFont())) : 0.0;
}

double Printer::ScaleWidth() {
  Backend* b = GetBackend();
  return b ? FromCm(b->PageWidthCm(Orientation)) : 0.0;
}

double Printer::ScaleHeight() {
  Backend* b = GetBackend();
  return b ? FromCm(b->PageHeightCm(Orientation)) : 0.0;
}

void Printer::NewPage() {
  Backend* b = GetBackend();
  if (!b) return;
  Begin();
  b->NewPage();
  ++page_;
  CurrentX = 0;
  CurrentY = 0;
}

bool Printer::EndDoc() {
  Backend* b = GetBackend();
  bool ok = true;
  lastError_.clear();
  if (b && inDoc_) {
    ok = b->EndDoc();
    if (!ok) lastError_ = b->ErrorText();
  }
  inDoc_ = false;
  page_ = 0;
  CurrentX = 0;
  CurrentY = 0;
  DocName.clear();
  return ok;
}

void Printer::KillDoc() {
  Backend* b = GetBackend();
  if (b && inDoc_) b->KillDoc();
  inDoc_ = false;
  DocName.clear();
  page_ = 0;
  CurrentX = 0;
  CurrentY = 0;
}

void Printer::ResetSettings() { *this = Printer{}; }

}  // namespace print
