#pragma once
// The five chart-code editors, one screen configured five ways: each lists the
// school's items of one kind and adds, renames or deletes one of them.
//   frmCreateNewINCM_Code    school-income codes (from frmSearchVorn)
//   frmCreateNew_ProjSupp    project supports from local government
//   frmCreateNew_BoriJak     named donations
//   frmCreateNewINCM_YokMa   other school income (opening-balance picker)
//   frmCreateNewINCM_RubJai  other school income (receipt picker)
#include <string>

#include "chart/chart_codes.h"
#include "chart/chart_data.h"
#include "platform/forms/form.h"

struct CodeEditorConfig {
  const char* formName;
  chart::CodeKind kind;
  chart::ItemList list;
  const char* title;
  int buttonTop;
};
// The configuration of an editor by its screen name; nullptr for others.
const CodeEditorConfig* CodeEditorConfigOf(const std::string& formName);

class ChartCodeEditor : public forms::Form {
 public:
  explicit ChartCodeEditor(const CodeEditorConfig& config);
  const CodeEditorConfig& Config() const { return config_; }

  forms::Image imgBtnAddNew{this, "imgBtnAddNew"};
  forms::Image imgEditNewCode{this, "imgEditNewCode"};
  forms::Image imgDelNewCode{this, "imgDelNewCode"};
  forms::Image imgCancelSetNewCode{this, "imgCancelSetNewCode"};
  forms::PictureBox picDataEntry{this, "picDataEntry"};
  forms::TextBox txtDataEntry{this, "txtDataEntry"};
  forms::Image imgRecNewINCM{this, "imgRecNewINCM"};
  forms::Image imgCancelAddNewCode{this, "imgCancelAddNewCode"};
  forms::FlexGrid mfgFDataName{this, "mfgFDataName"};
  forms::Timer tmrStart{this, "tmrStart"};
  forms::ImageList imgListBG{this, "imgListBG"};

  std::string CodeEditMode;  // "", "AddNew", "Edit", "Del"
  std::string CodeEditIdNo;
  int BackgroundIndex() const { return bg_; }

  void Form_Load() override;
  void SetupCodeGrid();
  void FillChartGrid();
  void ChartAddNewButton();
  void ChartEditDelButton(bool rename);
  void CancelAddNewCode();
  void ChartGridClick();
  void SaveNewChartItem();
  void tmrStart_Timer();

 private:
  void ShowBackground(int n);
  void SetButtons(bool visible);
  // The opener's reload timer, after a change.
  void NotifyOpener();
  const CodeEditorConfig& config_;
  int bg_ = 1;
};

// The run's instance of an editor by its screen name.
ChartCodeEditor& ChartCodeEditorNamed(const std::string& formName);

inline constexpr const char* kDeleteQuestion = "ท่านต้องการที่จะลบรหัส นี้  ใช่หรือไม่? ...";
inline constexpr const char* kDeleteTitle = "การลบข้อมูล";
