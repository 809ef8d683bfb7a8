#pragma once
#include <string>

#include "EditorState.h"
#include "Frames.h"

namespace gfx {

// "N", "Wa", "Pl", "La", "So", "Sp", "RD", "ED" for codes 0..7, "error" for any other.
// source >= 0: the file offset of a block-type byte; source < 0: the negated pick 1000 + code.
std::string BlockTypeAbbreviation(EditorState& s, int source);

// Repaints SelectionImage from SelectionText in EditMode 1, 6, 9 and 10; elsewhere does nothing.
void DrawSelection(EditorState& s, Frames& f);

}  // namespace gfx
