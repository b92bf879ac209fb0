// The cells with their tiles, and the three covered groups.
#include "content/board/BoardParts.h"
#include "content/kit/Kit.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "merge/grid/Cell.h"
#include "merge/grid/CellsGroupAd.h"
#include "merge/grid/CellsGroupGems.h"
#include "merge/grid/CellsGroupLevelLimit.h"
#include "merge/grid/Grid.h"
#include "ui/buttons/HyperCasualButtonMultiRewardedVideo.h"
#include "ui/buttons/HyperCasualButtonPrice.h"

namespace content {
namespace {

/// In the order of the cells: row by row from the holes, and from the middle outward.
constexpr std::array RowsZ{-2.0f, -4.0f, -6.0f, -8.0f};
// A cell's index is its row times five plus its place in this array, and the groups below pick
// cells by that index. Index 13, for one, is row 2 and place 3, so z is -6 and x is -4. Reordering
// either array moves the covers to other cells.
constexpr std::array ColumnsX{0.0f, -2.0f, 2.0f, -4.0f, 4.0f};

/// The pointer is tracked at the height of the drinks' labels, so pointing at a drink means its cell, not the one
/// behind.
constexpr float PointerHeight = 0.45f;

constexpr Vector2 TileSize{1.84f, 1.84f};
// The tiles, the highlight and the covers lie at 0.02, 0.05 and 0.08 above the board, so that
// these flat layers never share a plane.
constexpr float TileTop = 0.02f;
constexpr Color TileColor = Color::Hex(0xEDC48A);
constexpr float HighlightHeight = 0.05f;
constexpr float CoverHeight = 0.08f;
constexpr Vector3 LyingFlat{90, 0, 0};

/// Canvas units.
constexpr Vector2 PairCover{248, 122};
// At 64 units to a world unit this is 9.875 wide. Five tiles, two units apart, span 8 + 1.84 =
// 9.84, so the cover just hides them. The pair's 248 units do the same for two tiles, 3.875 over
// 3.84.
constexpr Vector2 RowCover{632, 122};

// Both the tiles and the cells are laid out from this one list, which keeps each tile under its
// cell.
std::vector<Vector3> CellPlaces() {
    std::vector<Vector3> places;
    for (const float z : RowsZ) {
        for (const float x : ColumnsX) places.emplace_back(x, 0, z);
    }
    return places;
}

void AddTiles(SceneObject& board) {
    const auto tiles = engine::Mesh::Build([](engine::MeshBuilder& mesh) {
        for (const auto& place : CellPlaces()) {
            // The tile is turned while it is still at the origin and moved afterwards. Turned
            // after the move, its place would swing round with it.
            mesh.Flat(engine::outline::RoundedRectangle(TileSize, 0.24f))
                .Rotate(LyingFlat)
                .Move(place + engine::axis::Up * TileTop);
        }
    });
    const auto material = engine::MakeMaterial({.color = TileColor, .gloss = 0, .rim = 0});
    board.AddChild("Tiles").Add<engine::MeshRenderer>(tiles, material).shadowFloor = TileTop;
}

Cell& AddCell(SceneObject& grid, Vector3 place) {
    // The grid stands PointerHeight above the board, so each cell is lowered by as much to bring
    // it back to the board's surface.
    auto& cell = grid.AddChild("Cell", place - engine::axis::Up * PointerHeight).Add<Cell>();
    auto& highlight = cell.Object().AddChild("Highlight", {0, HighlightHeight, 0});
    highlight.SetLocalEuler(LyingFlat);
    cell.bg = highlight.Add<engine::SpriteRenderer>(engine::Sprite::Named("cell-highlight"), TileSize * 1.06f);
    return cell;
}

// Makes the parts that the three kinds of group share, and leaves the caller to fill the cover.
// The indices are looked up in grid.cells, so the cells must have been added before.
template <class T>
T& AddGroup(Grid& grid, int id, std::initializer_list<int> cellIndices, Vector2 coverSize) {
    auto& object = grid.Object().AddChild(fmt::format("CellsGroup{}", id));
    auto& group = object.Add<T>();
    group.id = id;
    Vector3 middle(0);
    for (const int index : cellIndices) {
        group.cells.push_back(grid.cells.at(index));
        // Summing each position divided by the count gives the mean. For cells 11 and 13, at x -2
        // and -4, the cover is centred on x -3.
        middle += group.cells.back()->Object().LocalPosition() / static_cast<float>(cellIndices.size());
    }
    group.cover = AddWorldCanvas(object, "Cover", middle + engine::axis::Up * CoverHeight, coverSize);
    group.cover->SetLocalEuler(LyingFlat);
    grid.cellsGroups.emplace_back(group);
    return group;
}

void AddVideoGroup(Grid& grid) {
    auto& group = AddGroup<CellsGroupAd>(grid, 0, {11, 13}, PairCover);
    group.buyButton = kit::VideoButton(*group.cover, "OpenCells", {}, PairCover, "OPEN");
    group.buyButton->SetId(RewardedVideoId::GridUnlock);
}

void AddGemGroup(const Stage& stage, Grid& grid) {
    auto& group = AddGroup<CellsGroupGems>(grid, 1, {12, 14}, PairCover);
    // The config has to be read before the button is made, since the price is turned into the
    // button's text right here.
    stage.config.Read("CellsGroupGems", group);
    // A price button without a price, so that the shop can answer a tap while it is out of reach.
    group.buyButton = kit::Button<HyperCasualButtonPrice>(*group.cover, "BuyCells", {}, PairCover, palette::Blue,
                                                          std::to_string(group.price));
    kit::AddIcon(*group.buyButton, "gem");
}

void AddLevelLimitedGroup(Grid& grid) {
    // These are the five cells of the last row, at z -8. The cover holds two looks, the locked one
    // and the offered one, and starts with the offered one hidden.
    auto& group = AddGroup<CellsGroupLevelLimit>(grid, CellsGroupLevelLimit::GroupId, {15, 16, 17, 18, 19}, RowCover);

    group.hiddenGroup = kit::Group(*group.cover, "Locked");
    kit::Card(*group.hiddenGroup, {}, RowCover, Color::Hex(0x6F6A8C));
    kit::Icon(*group.hiddenGroup, {-220, 0}, 72, "lock");
    group.levelLimitText = kit::Label(*group.hiddenGroup, {44, 0}, {430, 80}, "", {.size = 44});

    group.mainGroup = kit::Hidden(kit::Group(*group.cover, "Offered"));
    auto& button =
        kit::VideoButton<HyperCasualButtonMultiRewardedVideo>(*group.mainGroup, "OpenRow", {}, RowCover, "OPEN");
    button.id = group.id;
    button.SetId(RewardedVideoId::GridUnlock);
    // The text makes room for the bar: it now spans x -195 to 5, and the bar 25 to 275.
    button.text->Rect().SetAnchor(anchor::Center).SetSize({200, 80}).SetAnchoredPosition({-95, 6});
    button.progressBar = kit::Bar(button, {150, 6}, {250, 56});
    button.videosAmountText = button.progressBar->text;
    group.buyButton = button;
}

}  // namespace

Grid& BuildGrid(const Stage& stage, SceneObject& board) {
    AddTiles(board);
    auto& grid = board.AddChild("Grid", {0, PointerHeight, 0}).Add<Grid>();
    for (const auto& place : CellPlaces()) grid.cells.emplace_back(AddCell(grid.Object(), place));
    AddVideoGroup(grid);
    AddGemGroup(stage, grid);
    AddLevelLimitedGroup(grid);
    return grid;
}

}  // namespace content
