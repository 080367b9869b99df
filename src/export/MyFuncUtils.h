#pragma once

// The shared routines beside the analysis window: the number routines and
// the cell-by-cell spreadsheet export.

#include "export/NumberRoutines.h"
#include "export/ExportToExcel.h"
