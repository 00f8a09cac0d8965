/*
 * Turns help texts into pictures and shows them. Page texts become "guide" pictures in an image
 * list, and a screen displays one by assigning that list entry to its Picture. The picture-book
 * window does so on a chapter click, while a topic page holds a single picture and reveals it from
 * a timer after loading. Image lists count from 1 here but control arrays and vectors from 0, so
 * an index shifts by one wherever they meet.
 */
#include "app/frmManual.h"

#include "platform/forms/runtime.h"

MT_SCREEN_INSTANCE(frmManual)

namespace {

// Button faces by lblMenu index. Entry i must name the chapter at position i of kChapterPages,
// since the click handler pairs the two by position alone.
const char* const kChapters[9] = {
    "รู้จักโปรแกรม",       "เริ่มต้นใช้งาน",      "บัญชีเงินฝากธนาคาร", "ยอดเงินยกมา",        "ทะเบียนงบประมาณ",
    "บันทึกรายการรับ-จ่าย", "ทะเบียนและรายงาน", "ตรวจสอบตนเอง",    "สำรองและนำข้อมูลกลับ",
};

// One entry per chapter. Splitting a chapter over two entries would move each later chapter one
// place away from its button.
const std::vector<ManualPage> kChapterPages = {
    {"รู้จักโปรแกรม",
     {"โปรแกรมนี้ใช้บันทึกบัญชีการเงินของโรงเรียน ทีละปีงบประมาณ", "ทุกยอดเงินคำนวณจากรายการรับ-จ่ายที่บันทึกไว้ ไม่ต้องพิมพ์ยอดคงเหลือเอง",
      "ทำงานตามขั้นตอนบนเมนูหลักจากซ้ายไปขวา"}},
    {"เริ่มต้นใช้งาน",
     {"1. คลิก \"ตั้งปีงบประมาณ\" ป้อนปี พ.ศ. 4 หลัก และเลขที่เล่มใบเสร็จ แล้วบันทึก",
      "2. ขั้นที่ 1: ป้อนชื่อผู้อำนวยการ เจ้าหน้าที่การเงิน และกรรมการเก็บรักษาเงิน", "3. ตั้งรหัสผ่านได้ที่ปุ่ม \"รหัสผ่านผู้ใช้งาน\" ในหน้าเดียวกัน"}},
    {"บัญชีเงินฝากธนาคาร",
     {"ขั้นที่ 2: เพิ่มบัญชีเงินฝากทุกบัญชีของโรงเรียน (ธนาคาร ประเภท เลขที่ ชื่อบัญชี)", "บัญชีที่เพิ่มไว้จะให้เลือกเมื่อรับหรือจ่ายเงินผ่านธนาคาร"}},
    {"ยอดเงินยกมา",
     {"ขั้นที่ 3: ป้อนยอดเงินคงเหลือที่ยกมาจากปีงบประมาณก่อน แยกตามประเภทเงิน",
      "และตามลักษณะที่เก็บ (เงินสด เงินฝากธนาคาร เงินฝากส่วนราชการ)"}},
    {"ทะเบียนงบประมาณ", {"ขั้นที่ 4: บันทึกหนังสือแจ้งจัดสรรงบประมาณที่ได้รับ และฎีกาขอเบิกที่ส่งไป", "พิมพ์ทะเบียนคุมได้จากหน้าจอเดียวกัน"}},
    {"บันทึกรายการรับ-จ่าย",
     {"ขั้นที่ 5: เลือกเดือน แล้วเลือกงานที่จะทำ (รับเงิน จ่ายเงิน ธนาคาร ภาษี ฯลฯ)",
      "รายการที่ยังต้องทำต่อจะมีเครื่องหมายในตาราง คลิกที่เครื่องหมายเพื่อทำขั้นต่อไป", "ดูวิธีทำแต่ละงานได้จากเมนูช่วยเหลือของหน้าจอบันทึกรายการ"}},
    {"ทะเบียนและรายงาน",
     {"ขั้นที่ 6: เลือกทะเบียนหรือรายงานที่ต้องการ แล้วเลือกเดือนหรือวันที่", "รายงานเงินคงเหลือประจำวันพิมพ์พร้อมช่องลงนามของกรรมการ"}},
    {"ตรวจสอบตนเอง",
     {"เปรียบเทียบรายงานเงินคงเหลือประจำวันกับทะเบียนต่าง ๆ ทีละวัน", "ยอดที่ไม่ตรงกันจะแสดงให้เห็น เพื่อตรวจหาและแก้ไขรายการ"}},
    {"สำรองและนำข้อมูลกลับ",
     {"เมื่อออกจากโปรแกรม เลือกไดรฟ์แล้วคลิก \"เริ่มสำรองข้อมูล\" ข้อมูลจะอยู่ในโฟลเดอร์", "\"Morvantide-Data วัน-เดือน-ปี\" ของไดรฟ์นั้น",
      "หากข้อมูลเสียหาย ใช้เมนู \"นำข้อมูลที่สำรองไว้กลับมาใช้\" แล้วเปิดโปรแกรมใหม่"}},
};

}  // namespace

// Ids and page numbers start at 1: with the prefix "frmManual" and nine pages, the first picture
// gets the id "frmManual.1" and the caption "หน้า 1 / 9". The total counts the pages of this call
// only, and an empty vector adds nothing.
void AddManualPages(forms::ImageList& list, const std::string& idPrefix, const std::vector<ManualPage>& pages) {
  for (size_t i = 0; i < pages.size(); ++i) {
    forms::Picture p;
    p.id = idPrefix + "." + std::to_string(i + 1);
    p.style = "guide";
    p.title = pages[i].title;
    p.lines = pages[i].lines;
    // Between the paging buttons, clear of the window's lower edge.
    p.captions = {{5300, 9830, "หน้า " + std::to_string(i + 1) + " / " + std::to_string(pages.size()), 0}};
    list.Add(p);
  }
}

// Flattens the steps into one list of lines. A step gives its numbered title, then its own lines
// indented by six spaces without a number, so a step with two lines takes three lines of the
// picture.
forms::Picture ManualTopicPicture(const std::string& id, const std::string& title,
                                  const std::vector<ManualStep>& steps) {
  forms::Picture p;
  p.id = id;
  p.style = "guide";
  p.title = title;
  for (size_t i = 0; i < steps.size(); ++i) {
    p.lines.push_back(std::to_string(i + 1) + ". " + steps[i].title);
    for (const std::string& l : steps[i].lines) p.lines.push_back("      " + l);
  }
  return p;
}

// The click unloads the whole window, not just the page. The handler keeps the raw form pointer,
// so the form must live as long as this label; holding this object as a member of that form
// ensures it.
ManualPageClose::ManualPageClose(forms::Form* form) : lblClosePage(form, "lblClosePage") {
  lblClosePage.BackStyle = 0;
  lblClosePage.ButtonFace = "ปิด";
  lblClosePage.Move(13300, 9700, 2200, 500);
  lblClosePage.onClick = [form] { form->Unload(); };
}

void ManualPageClose::PlaceIn(forms::PictureBox& box) { lblClosePage.SetContainer(box); }

// --- picture-book manual ------------------------------------------------------------

frmManual::frmManual() : forms::Form("frmManual") {
  Caption = "คู่มือการใช้งาน";
  BorderStyle = forms::vbFixedToolWindow;
  ControlBox = false;
  AddManualPages(imgListBG, "frmManual", kChapterPages);
  Picture = imgListBG.ListImages(1).Picture;
  lblMenu.ForEach([this](forms::Label& l, int i) {
    l.BackStyle = 0;
    l.ButtonFace = kChapters[i];
    // Buttons are 900 apart: the first starts at 1200, and the last (i = 8) runs from 8400 to
    // 9000.
    l.Move(120, 1200 + i * 900, 2600, 600);
    // The index is captured by value, so each label keeps its own chapter number after the loop
    // ends.
    l.onClick = [this, i] { lblMenu_Click(i); };
  });
  forms::Picture exit;
  exit.id = "frmManual.exit";
  exit.style = "button";
  exit.title = "ปิด";
  Image2.Picture = exit;
  Image2.Move(19800, 0, 615, 615);
  lblExit.BackStyle = 0;
  lblExit.ButtonFace = "ปิด";
  // The transparent label covers exactly the rectangle of Image2 and takes the click; the image
  // only supplies the button's look.
  lblExit.Move(19800, 0, 615, 615);
  lblExit.onClick = [this] { lblExit_Click(); };
  CancelControls = {&lblExit};
}

void frmManual::Form_Load() { Move(30, 30, 20420, 11440); }

// Label 0 shows list entry 1 and label 8 shows entry 9.
void frmManual::lblMenu_Click(int index) { Picture = imgListBG.ListImages(index + 1).Picture; }

void frmManual::lblExit_Click() { Unload(); }

// --- topic pages ----------------------------------------------------------------------

ManualTopicPage::ManualTopicPage(const std::string& formName, const char* pictureBoxName, const char* imageListName,
                                 std::string topicCode, int startIntervalMs, const std::string& title,
                                 const std::vector<ManualStep>& steps)
    : forms::Form(formName),
      picPage(this, pictureBoxName),
      imgList(this, imageListName),
      topicCode_(std::move(topicCode)) {
  Caption = "คู่มือการใช้งาน";
  BorderStyle = forms::vbFixedToolWindow;
  MinButton = false;
  MaxButton = false;
  imgList.Add(ManualTopicPicture(formName + ".1", title, steps));
  // The form's own picture carries just the title; it is what the user sees until the timer
  // uncovers picPage.
  forms::Picture bg;
  bg.id = formName + ".background";
  bg.style = "background";
  bg.title = title;
  Picture = bg;
  picPage.BorderStyle = 0;
  picPage.Visible = false;
  VScroll1.Move(15760, 0, 375, 10520);
  VScroll1.Visible = false;
  // Inside the page box, the close button appears together with the page.
  closing.PlaceIn(picPage);
  // Each topic passes its own delay; Form_Load starts the timer.
  tmrStart.Interval = startIntervalMs;
  tmrStart.onTimer = [this] { tmrStart_Timer(); };
}

void ManualTopicPage::Form_Load() {
  const auto& screen = forms::Screen();
  Move((screen.Width - 16220) / 2, (screen.Height - 10900) / 2, 16220, 10900);
  VScroll1.Move(15760, 0);
  picPage.Move(0, 0, 16220, 10900);
  VScroll1.Value = 0;
  // TopicCode() returns an empty string from here until the timer has shown the page.
  topic_.clear();
  tmrStart.Enabled = true;
}

// Sets the topic code and shows the page in one step, then disables its own timer so that it runs
// once per load instead of at each interval.
void ManualTopicPage::tmrStart_Timer() {
  topic_ = topicCode_;
  VScroll1.Max = 0;
  VScroll1.Value = 0;
  picPage.Picture = imgList.ListImages(1).Picture;
  picPage.Visible = true;
  tmrStart.Enabled = false;
}
