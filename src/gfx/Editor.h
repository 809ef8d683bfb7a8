#pragma once
#include "EditorState.h"
#include "Frames.h"
#include "PaletteSwatches.h"
#include "Selection.h"
#include "TileSheet.h"

namespace gfx {

// What every page receives: the shared state, the window's frames and the shared pick surfaces.
struct Editor {
    EditorState& State;
    gfx::Frames& Frames;
    TileSheet& Sheet;
    PaletteSwatches& Swatches;

    void DrawSelection() { gfx::DrawSelection(State, Frames); }
};

}  // namespace gfx
