/*
 * Keeps in one form object the controls, working values and handlers for two jobs: showing the
 * rows of a chosen month, and entering a receipt or a payment. A click or a timer calls a handler,
 * and the handlers pass their results on through shared members: JournalMonth for what is listed,
 * EntryD8601 for the date of a new row, ClickedRow for the row being acted on, PaySource for the
 * cash a payment draws on. The balances panel and the two calendars are helper objects that work
 * on controls owned by this form.
 */
#pragma once
// The journal screen: the hub of daily work. It asks for a month, lists that
// month's journal rows, offers the work-group, registers and help menus, and
// receives the one-shot notifications of the screens it opens.
#include <cstdint>
#include <string>
#include <vector>

#include "journal/balances.h"
#include "core/calendar_picker.h"
#include "journal/journal_grid.h"
#include "journal/rowactions_click.h"
#include "journal/payment_cash.h"
#include "journal/payment_record.h"
#include "platform/forms/form.h"

// Members are constructed from top to bottom, and the order matters here: the grids come before
// the panels that open over them, and the balances panel and the calendars take addresses of
// controls declared further up. Moving a declaration can change what covers what, or hand out a
// control that does not exist yet.
class frmMain_RubJai : public forms::Form {
 public:
  frmMain_RubJai();

  // --- Form variables -------------------------------------------------------
  std::string JournalMode;   // "", "AddNew", "Edit", "Del"
  // Holds the month without a year and is empty from Form_Load until a month is picked. The month
  // clicks write the same value to mdMain::PickedMonth, so change the two together.
  std::string JournalMonth;  // "01".."12"
  // A date as one number, yyyymmdd, for example 20240315. Form_Load sets it to today, and each
  // RefreshBalancesPanel replaces it with the day of the last entry, so set a picked date after
  // that refresh, not before.
  int64_t EntryD8601 = 0;    // date a new journal row gets
  std::string JournalMonthAbbr;
  // The entry panels' working values (cleared by ResetJournalIdle).
  std::string RubMoneyFlowOption, RubMoneyForm;
  // An empty text is the unset state of these values; Form_Load puts them back to it.
  std::string JaiMoneyFlowOption, JaiMoneyForm, JaiMoneyFlowFlag, CalendarMode, OwnTextFlag;

  // --- Pictures -------------------------------------------------------------
  forms::ImageList imgListBG{this, "imgListBG"};
  forms::ImageList imgListVornYear{this, "imgListVornYear"};
  forms::ImageList imgListWorkYr{this, "imgListWorkYr"};
  forms::ImageList imgListBEYr{this, "imgListBEYr"};
  forms::ImageList imgListMonth{this, "imgListMonth"};
  // Pictures in a list are counted from 1: MonthPanelClick shows ListImages(1) as the panel's
  // picture once a month is ticked.
  forms::ImageList imglistSelectMnth{this, "imglistSelectMnth"};
  forms::ImageList imgListSelectDocRef{this, "imgListSelectDocRef"};

  forms::PictureBox picVornYear{this, "picVornYear"};
  forms::Image imgWorkYear{this, "imgWorkYear"};
  // Shows the day of the last entry with its Buddhist era year, and nothing while the journal has
  // no entry. RefreshBalancesPanel renews it, as a save or a delete can move that day.
  forms::Label lblDate2Day{this, "lblDate2Day"};
  // The follow-up banner. Choosing another month hides it at once; ShowFollowUpBanner decides
  // whether it comes back.
  forms::Image imgHightWay{this, "imgHightWay"};

  // --- Grids (declared before the panels, which open over them) -------------
  forms::FlexGrid mfgVornTrans{this, "mfgVornTrans"};
  // This grid and the two after it are handed to the balances panel by pointer, so they are filled
  // from there and not by the month load of the journal rows.
  forms::FlexGrid mfgSubsidyVorn{this, "mfgSubsidyVorn"};
  forms::FlexGrid mfgSchoolICM{this, "mfgSchoolICM"};
  forms::FlexGrid mfgCashOnHand{this, "mfgCashOnHand"};
  forms::FlexGrid mfgShowRecordID{this, "mfgShowRecordID"};
  forms::FlexGrid mfgCashDetail{this, "mfgCashDetail"};
  // --- Month panel and strip ------------------------------------------------
  forms::PictureBox picSelectMonth{this, "picSelectMonth"};
  forms::ControlArray<forms::Label> lblSelectMnth{this, "lblSelectMnth", 12};
  // The index is a position on the panel, not a month number: journal::MonthOfPosition turns it
  // into the month code, and journal::FiscalPosition goes the other way. The tick is placed 20
  // units inside the box that has the same index.
  forms::ControlArray<forms::Label> lblBoxSelectMnth{this, "lblBoxSelectMnth", 12};
  forms::Image imgSelectMnth{this, "imgSelectMnth"};
  // Appears when MonthPanelClick has stored a month and is hidden again before the load, so that
  // LoadWorkingMonth finds a picked month.
  forms::Image imgBtnConfirm{this, "imgBtnConfirm"};
  forms::Image imgBtnCancel{this, "imgBtnCancel"};
  // Indices 1 (October to December) and 2 (January to September) are used.
  forms::ControlArray<forms::PictureBox> picBEYear{this, "picBEYear", 3};
  // SetWorkMenusEnabled switches this strip together with the register labels, so that the month
  // cannot be changed from here while those menus are off.
  forms::PictureBox picSelectMonth2{this, "picSelectMonth2"};
  forms::ControlArray<forms::Label> lblOfMnth{this, "lblOfMnth", 12};

  // Follow-up marker pictures, hidden; the grid copies their pictures.
  forms::PictureBox picSAVCHQ{this, "picSAVCHQ"};
  forms::PictureBox picWDW{this, "picWDW"};
  forms::PictureBox picNumSongTAX{this, "picNumSongTAX"};
  forms::PictureBox picNumSongPUB{this, "picNumSongPUB"};
  forms::PictureBox picNumFakZn{this, "picNumFakZn"};
  forms::PictureBox picRubKuunZn{this, "picRubKuunZn"};
  forms::PictureBox picKuun{this, "picKuun"};

  // --- Journal buttons ------------------------------------------------------
  forms::Image imgSelectOherMonth{this, "imgSelectOherMonth"};
  forms::Image imgBtnAddNewRub{this, "imgBtnAddNewRub"};
  // Shown in the idle state when the grid has at least one row, as is imgBtnDelRub; an empty month
  // offers adding only.
  forms::Image imgBtnEditRub{this, "imgBtnEditRub"};
  forms::Image imgBtnDelRub{this, "imgBtnDelRub"};
  // Both month loads hide this save button, since no receipt entry is open just after a month is
  // shown.
  forms::Image imgBtnRecdRub{this, "imgBtnRecdRub"};
  forms::Image imgBtnRecdJai{this, "imgBtnRecdJai"};
  forms::Image imgBtnExit{this, "imgBtnExit"};
  // An array of one, so its click handler receives an index whose one valid value is 0.
  forms::ControlArray<forms::Image> imgBackFirstStep{this, "imgBackFirstStep", 1};
  forms::Image imgBtnAudit{this, "imgBtnAudit"};
  // Opens the cash-on-hand check of the day of the row last clicked.
  forms::Image imgBtnCashCheck{this, "imgBtnCashCheck"};
  forms::TextBox txtStandBy{this, "txtStandBy"};

  // --- Menus ----------------------------------------------------------------
  forms::Image imgManual{this, "imgManual"};
  forms::PictureBox picMicroMenu{this, "picMicroMenu"};
  forms::ControlArray<forms::Label> lblMicorMenu{this, "lblMicorMenu", 8};
  forms::Image imgMicroManualClose{this, "imgMicroManualClose"};
  forms::ControlArray<forms::Label> lblTabean{this, "lblTabean", 8};
  forms::PictureBox picWorkGroup{this, "picWorkGroup"};
  // This array and the three after it have seven entries, and Form_Load loops over 0 to 6 with
  // fixed bounds. A new menu entry needs the sizes and those loops changed together.
  forms::ControlArray<forms::Label> lblMenu{this, "lblMenu", 7};
  forms::ControlArray<forms::Line> lineMenu{this, "lineMenu", 7};
  forms::ControlArray<forms::Image> imgHL_Topic{this, "imgHL_Topic", 7};
  // Form_Load puts all seven pictures on the same spot, so two visible at once would cover each
  // other.
  forms::ControlArray<forms::Image> imgExample{this, "imgExample", 7};
  forms::Image imgBack2ClickCMD{this, "imgBack2ClickCMD"};

  // --- Entry panels (filled by the receipt and payment entry) ----------------
  forms::PictureBox picDataEntryRub{this, "picDataEntryRub"};
  forms::PictureBox picDataEntryJai{this, "picDataEntryJai"};
  forms::ControlArray<forms::TextBox> txtDataEntryRub{this, "txtDataEntryRub", 10};
  forms::ControlArray<forms::TextBox> txtDataEntryJai{this, "txtDataEntryJai", 10};
  forms::Frame fraJaiJak{this, "fraJaiJak"};
  forms::PictureBox picListRaiKanJai{this, "picListRaiKanJai"};
  forms::PictureBox picGuidRub{this, "picGuidRub"};
  forms::PictureBox picGuidJai{this, "picGuidJai"};
  forms::ImageList imgListGuidRub{this, "imgListGuidRub"};
  forms::ImageList imgListGuidJai{this, "imgListGuidJai"};
  forms::Frame fraSetBill{this, "fraSetBill"};
  forms::PictureBox picSelectRefRub{this, "picSelectRefRub"};
  forms::PictureBox picSelectRefJai{this, "picSelectRefJai"};
  forms::ImageList imgListRubRefType{this, "imgListRubRefType"};
  forms::Image imgCheckBillType{this, "imgCheckBillType"};
  forms::PictureBox picCashDetail{this, "picCashDetail"};
  forms::PictureBox picEditHiderRub{this, "picEditHiderRub"};
  forms::PictureBox picEditHiderJai{this, "picEditHiderJai"};
  forms::PictureBox picPLAN{this, "picPLAN"};
  forms::PictureBox picPlanProject{this, "picPlanProject"};
  forms::Image imgBtnCancelRub{this, "imgBtnCancelRub"};
  forms::Image imgBtnCancelJai{this, "imgBtnCancelJai"};
  forms::PictureBox picSelectItem{this, "picSelectItem"};
  forms::PictureBox picHND_Other{this, "picHND_Other"};
  forms::ControlArray<forms::Label> lblMoneyFlowJai{this, "lblMoneyFlowJai", 4};
  forms::Label lblBankName{this, "lblBankName"};
  // Form_Load blanks the captions of this array and of lblBankYodBAL in one loop over 0 to 5, and
  // the balances panel gets a pointer to both. Keep the two at the same size, and change the loop
  // with them.
  forms::ControlArray<forms::Label> lblBankAccNm{this, "lblBankAccNm", 6};
  forms::ControlArray<forms::Label> lblBankYodBAL{this, "lblBankYodBAL", 6};
  forms::Label lblTransferFrom{this, "lblTransferFrom"};
  // Filled with type "1", cboPROJ with "2" and cboACT with "3". An item reads as the id, then "
  // :   ", then the name, so the code can be found at the start of the chosen text.
  forms::ComboBox cboPLAN{this, "cboPLAN"};
  forms::ComboBox cboPROJ{this, "cboPROJ"};
  forms::ComboBox cboACT{this, "cboACT"};
  // PlanComboClick takes a combo box and a code box as a pair, so one method can serve this box,
  // txtProjCode and txtActCode.
  forms::TextBox txtPlanCode{this, "txtPlanCode"};
  forms::TextBox txtProjCode{this, "txtProjCode"};
  forms::TextBox txtActCode{this, "txtActCode"};
  forms::TextBox txtSave2Bank{this, "txtSave2Bank"};
  forms::TextBox txtBerkFromBank{this, "txtBerkFromBank"};
  forms::TextBox txtSendTAXReady{this, "txtSendTAXReady"};
  forms::TextBox txtSendZoneReady{this, "txtSendZoneReady"};
  forms::Label lblHukJaiJak{this, "lblHukJaiJak"};

  // --- Calendars (the day grids are filled by the calendar date picker) -------
  forms::ControlArray<forms::PictureBox> picMyCalendar{this, "picMyCalendar", 2};
  // Entry 0 belongs to the receipt date and entry 1 to the payment date, as in the other two
  // calendar arrays. The year lists are filled from the current Buddhist era year, not from the
  // Gregorian one.
  forms::ControlArray<forms::ComboBox> myCboYear{this, "myCboYear", 2};
  forms::ControlArray<forms::ComboBox> myCboMonth{this, "myCboMonth", 2};

  // --- Notifications (switched on by other screens) ---------------------------
  forms::Timer tmrRefreshRaiKan{this, "tmrRefreshRaiKan"};
  // A timer works here as a message: the other screen switches it on, and the handler runs later
  // from this form's own event loop, when the sender has finished its step. A timer repeats until
  // it is switched off, so a handler meant to run once has to switch its own timer off.
  forms::Timer tmrBackFromTabean{this, "tmrBackFromTabean"};
  forms::Timer tmrPrepairDataRub{this, "tmrPrepairDataRub"};
  forms::Timer tmrSubMenuSelect{this, "tmrSubMenuSelect"};
  forms::Timer tmrYuumKuunSelect{this, "tmrYuumKuunSelect"};
  forms::Timer tmrJaiChodCheuy{this, "tmrJaiChodCheuy"};
  forms::Timer tmrBillRubNo{this, "tmrBillRubNo"};
  forms::Timer tmrBillJaiNo{this, "tmrBillJaiNo"};
  forms::Timer tmrNoRefJaiNo{this, "tmrNoRefJaiNo"};
  forms::Timer tmrTrans2BNK{this, "tmrTrans2BNK"};
  forms::Timer tmrRef4Bank{this, "tmrRef4Bank"};
  forms::Timer tmrBankTransf{this, "tmrBankTransf"};
  forms::Timer tmrBankTrans{this, "tmrBankTrans"};
  forms::Timer tmrNoActionRub{this, "tmrNoActionRub"};
  forms::Timer tmrNoActionJai{this, "tmrNoActionJai"};
  forms::Timer tmrSelectVornItemRub{this, "tmrSelectVornItemRub"};
  forms::Timer tmrSelectVornItemJai{this, "tmrSelectVornItemJai"};
  // Switched on by the screen itself.
  forms::Timer tmrCHQNo{this, "tmrCHQNo"};
  forms::Timer tmrShwBurronRecJai{this, "tmrShwBurronRecJai"};
  forms::Timer tmrOther{this, "tmrOther"};
  // The tick leads to StartReceiptEntry, so the entry opens after the event that switched the
  // timer on has ended.
  forms::Timer tmrStartRub{this, "tmrStartRub"};
  forms::Timer tmrStartJai{this, "tmrStartJai"};

  // --- Operations -----------------------------------------------------------
  void Form_Load() override;
  void LoadWorkingMonth();
  // Static because it reads the journal and touches nothing on the form.
  static std::string LastEntryDateText();
  void ResetJournalIdle();
  void RestoreWorkingDate();
  void HideJournalButtons();
  // Runs in Form_Load and again in each LoadWorkingMonth, so it has to give the same result when
  // the grids are already set up.
  void SetupJournalGrids();
  // Must leave the row count of mfgVornTrans at 0 for a month without rows, because
  // ShowIdleButtons reads that count right afterwards.
  void LoadJournalMonth(const std::string& month);
  // Shows or hides imgHightWay for the month just filled and the months before it.
  static constexpr const char* kFollowUpBanner = "มีรายการรอดำเนินการต่อ";
  // The banner is placed from its right edge: 12300 - 3300 puts its left edge at 9000. A longer
  // text needs more width, which moves the left edge and leaves the right one in place.
  static constexpr int kFollowUpBannerRight = 12300, kFollowUpBannerWidth = 3300;
  // The caller passes in whether the filled month has markers, as the fill already knows it; the
  // earlier months are not in the grid and have to be looked at separately.
  void ShowFollowUpBanner(const std::string& month, bool monthHasMarkers);
  void FillPlanProjectActivity(const std::string& type);

  // The marker kind of a grid row as the last fill drew it.
  journal::MarkerKind MarkerOfRow(int row) const;
  // Picture number of imgListBG now shown; 0 for the design picture.
  int BackgroundImage() const { return background_; }

  // --- Handlers -------------------------------------------------------------
  void imgBtnConfirm_Click();
  void imgBtnCancel_Click();
  void imgSelectOherMonth_Click();
  void imgBtnAddNewRub_Click();
  void imgBtnEditRub_Click();
  void imgBtnDelRub_Click();
  void imgBack2ClickCMD_Click();
  void imgBackFirstStep_Click(int index);
  void lblMenu_Click(int index);
  void lblMenu_MouseMove(int index);
  void picWorkGroup_MouseMove();
  void lblTabean_Click(int index);
  void imgManual_Click();
  void imgMicroManualClose_Click();
  void lblMicorMenu_Click(int index);
  void imgBtnAudit_Click();
  void imgBtnCashCheck_Click();
  void imgBtnExit_Click();
  void imgBtnCancelRub_Click();
  void imgBtnCancelJai_Click();
  void MonthPanelClick(int index);
  void MonthStripClick(int index);

  void tmrRefreshRaiKan_Timer();
  void tmrBackFromTabean_Timer();
  void tmrPrepairDataRub_Timer();
  void tmrSubMenuSelect_Timer();
  void tmrYuumKuunSelect_Timer();
  void tmrJaiChodCheuy_Timer();
  void tmrBillRubNo_Timer();
  void tmrBillJaiNo_Timer();
  void tmrNoRefJaiNo_Timer();
  void tmrTrans2BNK_Timer();
  void tmrRef4Bank_Timer();
  void tmrBankTransf_Timer();
  void tmrBankTrans_Timer();
  void tmrNoActionRub_Timer();
  void tmrNoActionJai_Timer();
  void tmrSelectVornItemRub_Timer();
  void tmrSelectVornItemJai_Timer();
  void tmrCHQNo_Timer();
  void tmrShwBurronRecJai_Timer();
  void tmrOther_Timer();

  // --- Balances panel, calendars and entry-panel choosers ---
  forms::Label lblCashBAL{this, "lblCashBAL"};
  forms::Label lblCHQ{this, "lblCHQ"};
  forms::Label lblDebtBAL{this, "lblDebtBAL"};
  forms::Label lblFZNBAL{this, "lblFZNBAL"};
  forms::Label lblAllBankAcc{this, "lblAllBankAcc"};
  forms::Label lblSSDYTot{this, "lblSSDYTot"};
  forms::Label lblYodRuamHND{this, "lblYodRuamHND"};
  forms::PictureBox picHideYod{this, "picHideYod"};
  forms::Label lblCshOther{this, "lblCshOther"};
  forms::Label lblBankOther{this, "lblBankOther"};
  forms::Label lblOtherHeading{this, "lblOtherHeading"};
  forms::Image imgAdjust{this, "imgAdjust"};
  // Holds pointers to the controls and owns none of them. Being declared after them, it is also
  // destroyed before them, so the pointers stay valid for its whole life. The named initialisers
  // have to follow the order of the fields in the panel's own struct, or the code does not
  // compile.
  journal::BalancesPanel balances{{.lblCashBAL = &lblCashBAL,
                                   .lblCHQ = &lblCHQ,
                                   .lblDebtBAL = &lblDebtBAL,
                                   .lblFZNBAL = &lblFZNBAL,
                                   .lblBankAccNm = &lblBankAccNm,
                                   .lblBankYodBAL = &lblBankYodBAL,
                                   .lblAllBankAcc = &lblAllBankAcc,
                                   .mfgCashOnHand = &mfgCashOnHand,
                                   .mfgSubsidyVorn = &mfgSubsidyVorn,
                                   .mfgSchoolICM = &mfgSchoolICM,
                                   .lblSSDYTot = &lblSSDYTot,
                                   .lblYodRuamHND = &lblYodRuamHND,
                                   .picHideYod = &picHideYod,
                                   .picHND_Other = &picHND_Other,
                                   .lblCshOther = &lblCshOther,
                                   .lblBankOther = &lblBankOther,
                                   .imgAdjust = &imgAdjust}};
  // Calendar 0 serves the receipt date, calendar 1 the payment date.
  core::CalendarPicker calRub{this, {&picMyCalendar[0], &myCboMonth[0], &myCboYear[0]}, 0};
  // Both calendars index control arrays while the form is being constructed, so picMyCalendar,
  // myCboMonth and myCboYear must stay declared above them; indexing an array not yet constructed
  // is undefined behaviour.
  core::CalendarPicker calJai{this, {&picMyCalendar[1], &myCboMonth[1], &myCboYear[1]}, 1};
  // Receipt reference chooser and receipt-book number.
  forms::Image imgDocRef{this, "imgDocRef"};
  forms::Image imgChkRubRefType{this, "imgChkRubRefType"};
  forms::ControlArray<forms::Label> lblSelectRefRub{this, "lblSelectRefRub", 3};
  forms::Label lblCloseSelectRefRub{this, "lblCloseSelectRefRub"};
  forms::Image imgSetBill{this, "imgSetBill"};
  forms::TextBox txtBill{this, "txtBill"};
  forms::Image imgRecdBill{this, "imgRecdBill"};
  forms::Image imgCloseSetBill{this, "imgCloseSetBill"};
  // Payment voucher chooser.
  forms::ControlArray<forms::Label> lblSelectRefJai{this, "lblSelectRefJai", 4};
  forms::Label lblColseSelectRefJai{this, "lblColseSelectRefJai"};
  // Cash detail with its pay-by choice.
  forms::ControlArray<forms::Label> lblEditJai{this, "lblEditJai", 2};
  forms::ControlArray<forms::Label> lblSelectPayBy{this, "lblSelectPayBy", 3};
  forms::Label lblCloseCashDetail{this, "lblCloseCashDetail"};
  // Own payment text in the payment item list.
  forms::Label lblSelectOther{this, "lblSelectOther"};
  forms::Image imgChkOther{this, "imgChkOther"};
  forms::TextBox txtDataEntryJaiOther{this, "txtDataEntryJaiOther"};
  forms::Image imgSelfEntry{this, "imgSelfEntry"};
  forms::Image imgClosePayList{this, "imgClosePayList"};

  void imgDocRef_Click();
  void lblSelectRefRub_Click(int index);
  void lblCloseSelectRefRub_Click();
  void imgSetBill_Click();
  void txtBill_Change();
  void imgRecdBill_Click();
  void imgCloseSetBill_Click();
  void lblSelectRefJai_Click(int index);
  void lblColseSelectRefJai_Click();
  void lblHukJaiJak_Click();
  void lblEditJai_Click(int index);
  void picEditHiderJai_Click();
  void lblSelectPayBy_Click(int index);
  void lblCloseCashDetail_Click();
  void lblSelectOther_Click();
  // The key code comes by reference, so the handler can replace the key or drop it by setting it
  // to 0, as in Visual Basic forms. The KeyPress handlers of the receipt and payment boxes have
  // the same form.
  void txtDataEntryJaiOther_KeyPress(int& KeyAscii);
  void imgSelfEntry_Click();
  void imgClosePayList_Click();
  // Box 0 has this focus handler of its own besides txtDataEntryRub_GotFocus, which takes the
  // index of a box; the payment boxes are split in the same way.
  void txtDataEntryRub0_GotFocus();
  void txtDataEntryJai0_GotFocus();
  void JournalStandByGotFocus();
  void JournalMonthComboClick(int k);

  // --- Journal row actions ---
  journal::ClickedRow ClickedRow;
  void WireRowActions();
  void ResetClickedRow();
  void mfgVornTrans_Click();
  void ClearGridHighlight();
  // From here on the plain name ClickedRow means the member, not the type, so the type has to be
  // written as journal::ClickedRow.
  void ReadClickedRow(int row);
  void OpenFollowUp(journal::MarkerKind marker);
  void OpenEditor(int row);
  // Takes no row number, unlike OpenEditor, so the row to delete has to be known from an earlier
  // click.
  void DeleteClickedRow();

  // --- receipt entry ---
  forms::ControlArray<forms::Label> lblMoneyFlowRub{this, "lblMoneyFlowRub", 4};
  forms::ControlArray<forms::Label> lblCheckBoxOperationRub{this, "lblCheckBoxOperationRub", 4};
  // One tick image serves four boxes, so a single operation can be ticked at a time. The payment
  // side does the same with imgChkMarkOperationJai.
  forms::Image imgChkMarkOperationRub{this, "imgChkMarkOperationRub"};
  forms::Image imgCalendar01{this, "imgCalendar01"};
  forms::Image imgCallVornTypeListRub{this, "imgCallVornTypeListRub"};
  int64_t EntryIdNo = 0;    // Id_No of the receipt row to write
  int64_t EntryLinkID = 0;  // 0: the receipt starts its own chain

  void WireReceiptEntry();
  void StartReceiptEntry();
  void ReceiptItemArrived();
  void TakeChartCodesOfItem();
  void txtDataEntryRub_GotFocus(int index);
  void txtDataEntryRub_KeyPress(int index, int& KeyAscii);
  void lblMoneyFlowRub_Click(int index);
  void imgCallVornTypeListRub_Click();
  void imgCalendar01_Click();
  // Gives a yes or no before anything is written, so that a refused entry leaves the journal as it
  // was.
  bool ReceiptEntryAcceptable();
  void imgBtnRecdRub_Click();
  void SaveReceiptRow(const std::string& fiscalYear, int64_t idNo);

  // --- payment entry ---
  forms::ControlArray<forms::Label> lblCheckBoxOperationJai{this, "lblCheckBoxOperationJai", 4};
  forms::Image imgChkMarkOperationJai{this, "imgChkMarkOperationJai"};
  // The eight groups hold 3 + 4 + 6 + 3 + 8 + 3 + 3 + 5 = 35 labels. PayItemGroupClick takes the
  // text of an item instead of a group and an index, so items can move between groups without a
  // change there.
  forms::ControlArray<forms::Label> lblSelectItemGrp1{this, "lblSelectItemGrp1", 3};
  forms::ControlArray<forms::Label> lblSelectItemGrp2{this, "lblSelectItemGrp2", 4};
  forms::ControlArray<forms::Label> lblSelectItemGrp3{this, "lblSelectItemGrp3", 6};
  forms::ControlArray<forms::Label> lblSelectItemGrp4{this, "lblSelectItemGrp4", 3};
  forms::ControlArray<forms::Label> lblSelectItemGrp5{this, "lblSelectItemGrp5", 8};
  forms::ControlArray<forms::Label> lblSelectItemGrp6{this, "lblSelectItemGrp6", 3};
  forms::ControlArray<forms::Label> lblSelectItemGrp7{this, "lblSelectItemGrp7", 3};
  forms::ControlArray<forms::Label> lblSelectItemGrp8{this, "lblSelectItemGrp8", 5};
  forms::Label lblCloseCashDetail02{this, "lblCloseCashDetail02"};
  // Shared by the receipt and the payment amount boxes.
  std::string AmountPointTyped;
  std::string PickedPayText;
  // The cash row chosen in the cash panel during this entry; none until then.
  std::optional<journal::PaymentSource> PaySource;
  // Id_No of the payment recorded last.
  int64_t LastPaymentIdNo = 0;

  void WirePaymentEntry();
  void txtDataEntryJai_GotFocus(int index);
  void txtDataEntryJai_KeyPress(int index, int& KeyAscii);
  void lblMoneyFlowJai_Click(int index);
  void MarkPaymentOperation(int index);
  void PaymentItemChosen();
  void PayItemGroupClick(const std::string& text);
  void PlanComboClick(forms::ComboBox& cbo, forms::TextBox& code);
  void mfgCashDetail_Click();
  void mfgShowRecordID_Click();
  // Starts from a fund id, while the overload below starts from rows already read. A call with
  // empty braces fits both and does not compile, so name the type of an empty argument.
  void TakeOnlyCashRow(const std::string& fid);
  // PaySource holds its data by value, so the choice outlives the list of rows that this reference
  // points into.
  void TakeCashRow(const journal::CashRow& r);
  void LoadFundCashRows(const std::string& fid);
  void TakeOnlyCashRow(const std::vector<journal::CashRow>& rows);
  // A payment from the bank: the transfer chosen and its tick, no account yet; the
  // kind paid from and the account left are asked for by their pickers.
  void StartBankPayment(bool byCheque);
  // Only asks and changes nothing. StartBankPayment can leave the kind and the account open, and
  // the two Choose methods below are there to settle them.
  bool PaymentKindChosen() const;
  void ChooseBankPaymentKind();
  void ChooseTransferAccount();
  void ShowFundCashRows(const std::vector<journal::CashRow>& rows);
  void CloseCashDetail();
  void imgBtnRecdJai_Click();
  // Gathers the panel into one value without changing the form. SavePayment then works from that
  // value, so clearing or refilling the boxes during the save does not alter what is written.
  journal::PaymentEntry PaymentEntryOfPanel() const;
  void SavePayment(const journal::PaymentEntry& entry);

 private:
  void WirePanelsAndChoosers();
  void WireChoosers();
  // The two date methods are separate because each calendar serves its own entry panel: calRub the
  // receipt, calJai the payment.
  void ReceiptDateTaken(const core::PickedDate& d);
  void PaymentDateTaken(const core::PickedDate& d);
  void OwnTextFocus();

 private:
  // The screen is named by text, so a misspelled name compiles and shows up only when the screen
  // is opened.
  void OpenScreen(const std::string& name);
  void OpenRegisterScreen(const std::string& name);
  // Takes a picture number of imgListBG. The month picker uses 1 when it is opened again, and a
  // loaded month uses 2.
  void SetBackground(int image);
  // Takes a position, not a month code: the click handlers pass their index on, while
  // LoadWorkingMonth first converts the code with journal::FiscalPosition.
  void SetStripPicture(int position);
  // The month panel while no month is ticked.
  static forms::Picture MonthPanelPicture();
  void ShowYearPictures();
  void ShowIdleButtons();
  void SetWorkMenusEnabled(bool enabled);
  // Reads JournalMonth instead of taking an argument, so set the month before calling it.
  void ShowCalendarsForMonth();
  // The pointer leads to a box that is a member of this form; it must not be deleted or kept
  // longer than the form.
  forms::PictureBox* MarkerBox(journal::MarkerKind k);
  void SetGuidRub(int image);
  void SetGuidJai(int image);

  // Hooks of the balances panel, the fund summaries, the calendar and the entry
  // panels; the journal screen calls them where those belong in its steps.
  void RefreshBalancesPanel();
  void LoadSubsidySummary();
  void LoadIncomeSummary();
  void LoadFundCashInHand();
  void tmrStartRub_Timer();
  void tmrStartJai_Timer();

  int background_ = 0;
  // Belongs to the rows of the last fill, so it has to be renewed whenever the grid is; otherwise
  // MarkerOfRow would answer for a row that has since moved or gone.
  std::vector<journal::MarkerKind> rowMarkers_;
  journal::MonthFillMemo monthMemo_;
};
MT_SCREEN(frmMain_RubJai)
