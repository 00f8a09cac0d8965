#pragma once
// The one-row grids in which the guarantee, advance, opening-balance, state-revenue
// and bank-transaction screens show the row they work on: cleared, given their
// columns and widths (0 hides a column), no titles.
#include "platform/forms/grid.h"

enum class EntryGrid {
  BankTransEdit,  // frmBankTransEdit: 29 columns
  PraKun,         // frmPraKun, frmUG_PraKun_Fak_Kuun: 36
  EditPraKun,     // frmEDIT_PraKun: 34
  Kuun,           // frmUG_Kuun, frmYuum_Kunn: 27
  EditYokMa,      // frmEDIT_YokMa: 30
  YokMa,          // frmYokMa: 31
  PUBJai,         // frmPUBJai's mfgRaiDaiGov: 30
};

void SetupEntryGrid(forms::FlexGrid& grid, EntryGrid which);
