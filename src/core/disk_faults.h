#pragma once
// What the user is told when the data file cannot be used: a failure of the data
// layer turned into its cause and what to do, in Thai.
#include <exception>
#include <string>

// The copy of the data file that a restore keeps: "<...>/myVorn-before-restore.mdb".
std::string BeforeRestorePath(const std::string& dbPath);

// The cause and the remedy of a fault of the disk or the data file (read-only
// file or folder, a folder or file gone, a full disk, a file held by another
// program past the wait, a damaged file, totals too large), naming the data
// folder (mdMain::DbPath) and, for a damaged file, the copy a restore kept.
// "" for any other failure.
std::string FaultExplanation(const std::exception& e);
