#pragma once
// What the user is told when the data file cannot be used: a failure of the data
// layer turned into its cause and what to do, in Thai.
#include <exception>
#include <string>

#include "platform/forms/runtime.h"

// Told when figures stored in the file add up past what a sum can hold (an
// amount stored before the amount limits, or by another program).
inline constexpr const char* kSumTooLargeMessage =
    "ยอดรวมของจำนวนเงินเกินกว่าที่โปรแกรมคำนวณได้ จึงทำรายการนี้ไม่ได้\r\n"
    "โปรดตรวจสอบรายการที่บันทึกจำนวนเงินสูงผิดปกติ แล้วแก้ไขหรือลบรายการนั้น";

// Told when the figures cannot be summed after the user's action was already
// saved for good: the row stands, and must not be recorded again.
inline constexpr const char* kRecordedButSumTooLargeMessage =
    "บันทึกรายการนี้เรียบร้อยแล้ว แต่ยอดรวมของจำนวนเงินเกินกว่าที่โปรแกรมคำนวณได้ จึงแสดงยอดเงินไม่ได้\r\n"
    "โปรดอย่าบันทึกรายการนี้ซ้ำ และโปรดตรวจสอบรายการที่บันทึกจำนวนเงินสูงผิดปกติ แล้วแก้ไขหรือลบรายการนั้น";

// What to do about books that cannot be written: the data folder named.
std::string WriteAccessRemedy();

// Told when an action would write to a data file the program opened for reading only.
std::string WritesRefusedMessage();

// The copy of the data file that a restore keeps: "<...>/myVorn-before-restore.mdb".
std::string BeforeRestorePath(const std::string& dbPath);

// The cause and the remedy of a fault of the disk or the data file (read-only
// file or folder, a folder or file gone, a full disk, a file held by another
// program past the wait, a damaged file, totals too large), naming the data
// folder (mdMain::DbPath) and, for a damaged file, the copy a restore kept.
// "" for any other failure.
std::string FaultExplanation(const std::exception& e);

// A failure of the data the user can put right from the screens (a sum too
// large to hold) is no fault: the message box that tells it, in Thai, saying
// whether the user's event had already saved something for good. A write
// refused on a file open for reading only is told alike. An empty prompt for
// any other failure.
forms::MsgBoxRequest DataProblem(const std::exception& e);

// From here on, a data problem escaping a screen's code abandons only what
// the user was doing: it is told and the program goes on.
void TellDataProblems();
