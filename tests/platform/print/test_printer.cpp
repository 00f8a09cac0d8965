// The printer object over the recording backend, as the registers print.
#include <gtest/gtest.h>

#include <memory>

#include "platform/print/printer.h"

namespace {

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rec = std::make_shared<print::RecordingBackend>();
    print::SetBackend(rec);
    print::DefaultPrinter().ResetSettings();
  }
  void TearDown() override { print::SetBackend(nullptr); }
  print::Printer& P() { return print::DefaultPrinter(); }
  std::shared_ptr<print::RecordingBackend> rec;
};

TEST_F(PrinterTest, TextLinesAndBoxesLandAtTheirCentimetrePositionsInOrder) {
  P().Orientation = print::vbPRORLandscape;
  P().ScaleMode = print::vbCentimeters;
  P().DrawWidth = 3;
  P().Line(1.0, 2.0, 27.0, 2.0);
  P().Box(1.0, 3.0, 5.0, 4.0);
  P().FontName = "CordiaUPC";
  P().FontSize = 14;
  P().FontBold = true;
  P().CurrentX = 0.8;
  P().CurrentY = 4.8;
  P().Print("1 ต.ค. 63");
  P().EndDoc();

  const auto& calls = rec->Calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].op, print::RecordingBackend::Op::BeginDoc);
  EXPECT_EQ(calls[0].orientation, print::vbPRORLandscape);
  EXPECT_EQ(calls[1].op, print::RecordingBackend::Op::Line);
  EXPECT_DOUBLE_EQ(calls[1].x2, 27.0);
  EXPECT_EQ(calls[1].drawWidth, 3);
  EXPECT_EQ(calls[2].op, print::RecordingBackend::Op::Box);
  EXPECT_DOUBLE_EQ(calls[2].y2, 4.0);
  EXPECT_EQ(calls[3].text, "1 ต.ค. 63");
  EXPECT_DOUBLE_EQ(calls[3].x1, 0.8);
  EXPECT_DOUBLE_EQ(calls[3].y1, 4.8);
  EXPECT_EQ(calls[3].font, (print::Font{"CordiaUPC", 14, true, true}));
  EXPECT_EQ(calls[4].op, print::RecordingBackend::Op::EndDoc);
  EXPECT_EQ(rec->Docs(), 1);
}

TEST_F(PrinterTest, RightAlignedAmountsUseTheTextWidthInTheCurrentFont) {
  P().ScaleMode = print::vbCentimeters;
  P().FontName = "CordiaUPC";
  P().FontSize = 14;
  const std::string amount = "1,250.00";
  double w = P().TextWidth(amount);
  EXPECT_NEAR(w, 8 * 7 * 2.54 / 72, 1e-9);
  P().CurrentX = 21.3 - w;
  P().Print(amount);
  EXPECT_NEAR(rec->Texts()[0].x1 + w, 21.3, 1e-9);
  // Thai marks above and below the line take no width: "ที่" is one advance.
  EXPECT_NEAR(P().TextWidth("ที่"), P().TextWidth("ก"), 1e-9);
  // A bigger font is wider.
  P().FontSize = 28;
  EXPECT_NEAR(P().TextWidth(amount), 2 * w, 1e-9);
}

TEST_F(PrinterTest, ScaleModeConvertsPositionsToCentimetres) {
  struct Case {
    int scale;
    double x;
    double cm;
  };
  const Case cases[] = {{print::vbTwips, 567, 1.0}, {print::vbCentimeters, 2.5, 2.5}, {6, 25, 2.5}, {5, 1, 2.54}};
  for (const auto& c : cases) {
    rec->Clear();
    P().ScaleMode = c.scale;
    P().CurrentX = c.x;
    P().CurrentY = 0;
    P().PrintSameLine("x");
    P().EndDoc();
    ASSERT_EQ(rec->Texts().size(), 1u);
    EXPECT_NEAR(rec->Texts()[0].x1, c.cm, 1e-9) << "scale " << c.scale;
  }
}

TEST_F(PrinterTest, PrintMovesToTheNextLineAndNewPageCountsPages) {
  P().ScaleMode = print::vbCentimeters;
  P().FontSize = 10;
  P().CurrentX = 3;
  P().CurrentY = 1;
  P().Print("a");
  EXPECT_DOUBLE_EQ(P().CurrentX, 0);
  EXPECT_NEAR(P().CurrentY, 1 + 12 * 2.54 / 72, 1e-9);
  P().NewPage();
  P().Print("b");
  P().EndDoc();
  auto texts = rec->Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].page, 1);
  EXPECT_EQ(texts[1].page, 2);
  EXPECT_DOUBLE_EQ(texts[1].y1, 0) << "a new page starts at the top";
  EXPECT_EQ(rec->Pages(), 2);
}

TEST_F(PrinterTest, EndDocWithNothingPrintedSendsNoDocument) {
  P().EndDoc();
  EXPECT_TRUE(rec->Calls().empty());
  EXPECT_EQ(rec->Docs(), 0);
}

TEST_F(PrinterTest, ThePresenceTestCountsPrinters) {
  EXPECT_EQ(print::PrinterCount(), 1);
  rec->SetPrinterCount(0);
  EXPECT_EQ(print::PrinterCount(), 0);
  print::SetBackend(nullptr);
  EXPECT_EQ(print::PrinterCount(), 0);
  P().Print("nowhere");  // no backend: nothing happens, nothing breaks
  P().EndDoc();
}

}  // namespace
