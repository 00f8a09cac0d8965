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

// One page of a help topic: what its picture says.
struct ManualPage {
  std::string title;
  std::vector<std::string> lines;
};

// The visible way through a help page and out of it, on the page's picture box:
// the scroll bar alone was found by no one.
class ManualPageButtons {
 public:
  ManualPageButtons(forms::Form* form, forms::ScrollBar& bar);
  forms::Label lblPrevPage, lblNextPage, lblClosePage;
  void PlaceIn(forms::PictureBox& box);
  void Follow();  // after the page changed: a way that leads nowhere is greyed

 private:
  forms::Form* form_;
  forms::ScrollBar& bar_;
};

// A topic page: pages one picture at a time with a vertical scroll bar.
class ManualTopicPage : public forms::Form {
 public:
  // pagesShown may be fewer than the pictures held: the scroll bar stops there.
  ManualTopicPage(const std::string& formName, const char* pictureBoxName, const char* imageListName,
                  std::string topicCode, int startIntervalMs, const std::vector<ManualPage>& pages,
                  int pagesShown);

  forms::PictureBox picPage;
  forms::ScrollBar VScroll1{this, "VScroll1"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::ImageList imgList;
  ManualPageButtons paging{this, VScroll1};

  void Form_Load() override;  // ManualFormLoad
  void tmrStart_Timer();      // ManualStartTimer
  void VScroll1_Change();     // ManualScroll

  const std::string& TopicCode() const { return topic_; }
  int PagesShown() const { return pagesShown_; }

 protected:
  std::string topicCode_;
  std::string topic_;
  int pagesShown_;
};

// Turns a topic's page texts into the pictures of its image list.
void AddManualPages(forms::ImageList& list, const std::string& idPrefix, const std::vector<ManualPage>& pages);
