#pragma once
// The picture-book manual of the main menu, and the shape that the topic pages of
// the journal's help menu share.
#include <string>
#include <vector>

#include "platform/forms/form.h"

class frmManual : public forms::Form {
 public:
  frmManual();

  forms::ImageList imgListBG{this, "imgListBG"};
  forms::ControlArray<forms::Label> lblMenu{this, "lblMenu", 9};
  forms::Image Image2{this, "Image2"};
  forms::Label lblExit{this, "lblExit"};

  void Form_Load() override;
  void lblMenu_Click(int index);
  void lblExit_Click();
};
MT_SCREEN(frmManual)

// One page of the picture-book manual: what its picture says.
struct ManualPage {
  std::string title;
  std::vector<std::string> lines;
};

// Turns the manual's page texts into the pictures of its image list.
void AddManualPages(forms::ImageList& list, const std::string& idPrefix, const std::vector<ManualPage>& pages);

// One step of a help topic: its heading and what to do.
struct ManualStep {
  std::string title;
  std::vector<std::string> lines;
};

// A help topic on one page: its title over its steps, numbered, so the whole
// task reads at a glance (a page a step was paged through and lost).
forms::Picture ManualTopicPicture(const std::string& id, const std::string& title,
                                  const std::vector<ManualStep>& steps);

// The visible way out of a help page, at the foot of the page's picture box.
class ManualPageClose {
 public:
  explicit ManualPageClose(forms::Form* form);
  forms::Label lblClosePage;
  void PlaceIn(forms::PictureBox& box);
};

// A topic page: the topic's one page, shown a moment after the window.
class ManualTopicPage : public forms::Form {
 public:
  ManualTopicPage(const std::string& formName, const char* pictureBoxName, const char* imageListName,
                  std::string topicCode, int startIntervalMs, const std::string& title,
                  const std::vector<ManualStep>& steps);

  forms::PictureBox picPage;
  forms::ScrollBar VScroll1{this, "VScroll1"};  // one page: nothing to scroll, so not shown
  forms::Timer tmrStart{this, "tmrStart"};
  forms::ImageList imgList;
  ManualPageClose closing{this};

  void Form_Load() override;  // ManualFormLoad
  void tmrStart_Timer();      // ManualStartTimer

  const std::string& TopicCode() const { return topic_; }

 protected:
  std::string topicCode_;
  std::string topic_;
};
