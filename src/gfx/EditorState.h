#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "rom/RomImage.h"
#include "ui/Graphics.h"

namespace gfx {

// Pixels that cannot be read from the image (an offset outside it) are drawn in this colour.
inline constexpr ui::TColor kUnreadableColor = 0xFF00FF;

// Everything the pages share: the image and the editor's state, one copy of each field.
struct EditorState {
    EditorState();
    EditorState(const EditorState&) = delete;
    EditorState& operator=(const EditorState&) = delete;

    // --- the main window's own fields
    rom::RomImage RomImage;
    int EditMode = -1;
    std::string SelectionText = "-1";
    ui::TBitmap TileBitmap;
    std::uint8_t HexByte = 0;
    char HexBuffer[3] = {0, 0, 0};
    std::string HexText;
    int BlockTableOffset = 0;
    int TileSetOffset = 0;
    std::array<int, 11> FrameEntryOffset{};
    int StudentJumpTableOffset = 0x14455;

    // --- shared by several pages
    std::uint8_t RomLoaded = 0;
    // Complete loads so far: what a page remembers about one image is void once another is loaded.
    int CompleteLoads = 0;
    int AreaCode = -1;
    int StaticScreenScroll = 0;
    int AttributeRowShift = 0;
    std::uint8_t ShowBlockTypes = 0;
    std::uint8_t ShowPaletteMarkers = 0;
    std::uint8_t PaletteEditing = 0;
    std::uint8_t DrawingLevelView = 0;
    std::uint8_t DrawingSprite = 0;
    std::uint8_t FlipHorizontal = 0;
    std::uint8_t FlipVertical = 0;
    std::uint8_t ShowDoors = 0;
    int DoorCount = 0;
    int EnemyPresetTableOffset = 0x1F60D;
    std::uint8_t ShowEnemies = 0;
    int ColumnTableOffset = 0;
    int LevelDataOffset = 0;
    int LevelScroll = 0;
    int BlockTypeTableOffset = 0;
    int AttributeTableOffset = 0;
    int AttributeScroll = 0;
    int AttributeScrollMax = 0;
    std::array<int, 4> QuadrantPalette{};
    int PaletteSetOffset = 0;
    int PreviewPalette = 0;
    ui::TFont LabelFont;
    ui::TFont SmallFont;
    ui::TBitmap ColumnBitmap;
    ui::TBitmap* RenderedBitmap;  // the bitmap a renderer has just filled
    ui::TBitmap OverlayBitmap;
    int PaletteOverride = 0;
    std::array<int, 56> DoorX{};
    std::array<int, 56> DoorY{};
    int RoundFirstPreset = 0;
    int RoundEnemyTableOffset = 0;
    std::string ProgramFolder;
    std::string TilesFolder;

    // --- kept by one page each
    int ColumnScroll = 0;
    int ColumnScrollMax = 0;
    int ColumnEnemyRow = 0;
    int LevelScrollMax = 0;
    int DoorPositionTableOffset = 0;
    int DoorDestinationTableOffset = 0;
    int DoorRoomTableOffset = 0;
    int AreaPaletteSetOffset = 0;
    int SpritePointerTableOffset = 0;
    int SpriteCount = 0;
    int TileBudget = 0;
    int TilesInUse = 0;
    int TileDrawX = 0;
    int TileDrawY = 0;
    int SpriteOffset = 0;
    std::array<int, 20> TrailingPartOffset{};
    std::array<int, 20> TrailingPartOwner{};
    std::array<int, 20> EmbeddedPointerOffset{};
    int TrailingPartCount = 0;
    int EmbeddedPointerCount = 0;
    std::array<int, 20> BossFieldOffsets{};
    std::array<int, 7> EnemyFieldOffsets{};
    int ArcMotionTableOffset = 0x16F59;
    int DownMotionTableOffset = 0x16FC5;

    // The read-ROM-byte routine: the byte at file offset x, 0..255, passing through HexByte,
    // HexBuffer and HexText. An offset outside the image reads nothing and gives -1.
    int ReadRomByte(int x);
    // Stores a byte; an offset outside the image is not written. Returns whether it was.
    bool WriteRomByte(int x, int value);

private:
    ui::TBitmap ownRendered_;
};

// Two upper-case hexadecimal characters to 0..255; a character that is no such digit counts 0.
int HexTextToByte(const std::string& text);

// Puts a field back when the scope ends, also when something throws.
template <class T>
class Restore {
public:
    explicit Restore(T& field) : field_(field), saved_(field) {}
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;
    ~Restore() { field_ = saved_; }

private:
    T& field_;
    T saved_;
};

}  // namespace gfx
