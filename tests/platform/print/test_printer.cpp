// The printer object over the recording backend, as the registers print.
#include <gtest/gtest.h>

#include <memory>

#include "platform/print/printer.h"

namespace {

// Prints through the default printer into a backend that records calls instead of driving a
// device, then checks what was recorded. Settings such as scale, font and position are held by the
// printer and travel with each drawing call, with positions turned into centimetres. A document
// begins with the first output and is closed by EndDoc, so tests finish a job before counting
// documents or pages.
class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rec = std::make_shared<print::RecordingBackend>();
    print::SetBackend(rec);
    // The default printer is one shared object, so the scale, font or position of an earlier test
    // would otherwise carry over.
    print::DefaultPrinter().ResetSettings();
  }
  void TearDown() override { print::SetBackend(nullptr); }
  print::Printer& P() { return print::DefaultPrinter(); }
  std::shared_ptr<print::RecordingBackend> rec;
};

TEST_F(PrinterTest, TextLinesAndBoxesLandAtTheirCentimetrePositionsInOrder) {
  // Must come before the first output, since the orientation is recorded with BeginDoc.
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
  // Four calls come from the test itself; the fifth, BeginDoc, is added by the first Line.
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
  // The recorder counts each character as half the font size: 8 characters of 7 points are 56
  // points, and at 72 points to 2.54 cm that is about 1.976 cm.
  EXPECT_NEAR(w, 8 * 7 * 2.54 / 72, 1e-9);
  // Starting one text width left of the edge, at about 19.324, makes the amount end at 21.3.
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
  // 567 twips count as exactly 1 cm. Going through 1440 twips to the inch would give 1.000125 and
  // miss the tolerance of 1e-9. Mode 6 has ten units to the centimetre, and one unit of mode 5 is
  // 2.54 cm.
  const Case cases[] = {{print::vbTwips, 567, 1.0}, {print::vbCentimeters, 2.5, 2.5}, {6, 25, 2.5}, {5, 1, 2.54}};
  for (const auto& c : cases) {
    // Without this, the first recorded text would still be that of the previous case.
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
  // Print goes back to the left edge, not to the 3 it started from.
  EXPECT_DOUBLE_EQ(P().CurrentX, 0);
  // A line is 1.2 times the font size high: 10 points give 12, about 0.423 cm, so the next line
  // starts near 1.423.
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
  // The recorder sees no call at all, because a document is not begun until something is printed.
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

// Every text printed in a column measures within it, whatever its length: a
// smaller size, a second line, and only past those a cut marked "…".
TEST_F(PrinterTest, EveryTextPrintedInAColumnMeasuresWithinIt) {
  P().ScaleMode = print::vbCentimeters;
  P().FontName = "CordiaUPC";
  const std::string longThai = "รับเงินจำหน่ายทรัพย์สินเสื่อมชำรุด ที่จัดหาจากเงินงบประมาณ";
  std::string veryLong;
  for (int i = 0; i < 12; ++i) veryLong += "เงินอุดหนุนรายหัว ";
  struct Case {
    const char* what;
    std::string text;
    // Column edges and row height in centimetres; a height of 0 sets no limit downwards.
    double left, right, row;
    print::Align align;
    size_t lines;
    // Whether the text must come out below 12 points, and whether it must lose its end to "…".
    bool smaller, cut;
  } cases[] = {
      {"fits as it is", "ยอดยกมา", 4.1, 8.8, 0.6, print::Align::Left, 1, false, false},
      {"a date a little too wide, smaller", " 13 ต.ค. 69", 0.72, 2.8, 0.6, print::Align::Left, 1, true, false},
      {"a date far too wide: two lines", " 13 ต.ค. 69", 0.72, 2.1, 0.6, print::Align::Left, 2, true, false},
      {"an amount, right-aligned and smaller", "1,234,567.50", 8.8, 11.0, 0.6, print::Align::Right, 1, true, false},
      {"a long item on two lines, broken at its space", longThai, 4.1, 8.8, 0.6, print::Align::Left, 2, true, false},
      {"no space: broken between letters", "เงินอุดหนุนปัจจัยพื้นฐานสำหรับนักเรียนยากจนประถมศึกษา", 4.1, 8.8, 0.6,
       print::Align::Left, 2, true, false},
      {"a lone space near the start: broken between letters",
       "2. ค่าใช้จ่ายในการพัฒนาคุณภาพผู้เรียนและกิจกรรมพัฒนาผู้เรียนตามหลักสูตร", 4.1, 8.8, 0.6, print::Align::Left, 2, true,
       false},
      {"too long for two lines: cut", veryLong, 4.1, 8.8, 0.6, print::Align::Left, 2, true, true},
      {"no row height: two lines at any height", longThai, 4.1, 7.0, 0, print::Align::Centre, 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rec->Clear();
    P().FontSize = 12;
    // The amount case shows the shrinking: 12 characters at 12 points take 72 points, or 2.54 cm,
    // but the column from 8.8 to 11.0 has 2.2 cm, so the size must drop to about 10.39 or less.
    P().PrintInColumn(c.left, c.right, 5.0, c.text, c.align, c.row);
    // The smaller size is for this text alone; the caller's font size must be back afterwards.
    EXPECT_EQ(P().FontSize, 12);
    const auto texts = rec->Texts();
    ASSERT_EQ(texts.size(), c.lines);
    std::string joined;
    for (const auto& t : texts) {
      // Measured in the font recorded with the text, because the printer's own font is already
      // back at 12 points.
      const double w = rec->TextWidthCm(t.text, t.font);
      EXPECT_GE(t.x1, c.left - 1e-9) << t.text;
      EXPECT_LE(t.x1 + w, c.right + 1e-9) << t.text;
      EXPECT_GE(t.y1, 5.0 - 1e-9);
      if (c.row > 0) EXPECT_LE(t.y1 + rec->TextHeightCm(t.font), 5.0 + c.row + 1e-9) << t.text;
      EXPECT_EQ(t.font.size < 12, c.smaller);
      if (c.align == print::Align::Right) EXPECT_NEAR(t.x1 + w, c.right, 1e-9);
      joined += t.text;
    }
    const bool cut = joined.find("…") != std::string::npos;
    EXPECT_EQ(cut, c.cut);
    if (!c.cut) {
      std::string bare = c.text;
      // Spaces are left out on both sides, since the one at a line break need not be printed.
      std::erase(bare, ' ');
      std::erase(joined, ' ');
      EXPECT_EQ(joined, bare);  // every letter printed, in order
    }
    if (texts.size() == 2) EXPECT_GT(texts[1].y1, texts[0].y1);
  }
  // An amount stays whole on one line, however small it must be.
  for (const char* amount : {"75,025.50", "1,234,567,890.25"}) {
    rec->Clear();
    P().FontSize = 12;
    // The column is 1.24 cm wide, about 35.1 points. Nine characters at 12 points need 54, so
    // "75,025.50" has to shrink to about 7.8 points, and the sixteen characters of the longer
    // amount to about 4.4.
    P().PrintAmountInColumn(8.86, 10.1, 5.0, amount);
    ASSERT_EQ(rec->Texts().size(), 1u);
    const auto t = rec->Texts()[0];
    EXPECT_EQ(t.text, amount);
    EXPECT_NEAR(t.x1 + rec->TextWidthCm(t.text, t.font), 10.1, 1e-9);
    EXPECT_GE(t.x1, 8.86 - 1e-9);
  }
}

}  // namespace
