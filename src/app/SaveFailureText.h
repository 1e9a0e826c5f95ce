#pragma once

#include "app/files/OutputFile.h"

#include <QString>

namespace ptable {

// Why a file could not be saved, in the program's language, for the window's message: the reason the export
// tool gives for the same failure.
QString SaveFailureReason(const WriteFailure& failure);
// Why a name that ends in none of the picture formats' extensions is not saved.
QString NoPictureExtensionReason();

} // namespace ptable
