// Declares the merge board's and the swipe menu's classes, and lets the rest of the game name them without a namespace.
#pragma once

namespace Tavrono {

class GlidraMenu;
class GlidraMenuGenerator;
class GlidraMenuHeader;
class GlidraMenuScrollRect;
class ScrollRectNested;

namespace MergeSystem {
class Cell;
class CellsGroup;
class CellsGroupAd;
class CellsGroupGems;
class Grid;
class ICellItem;
class IMergeable;
class Item;
class ItemUpgradeable;
class MergeSystem;
class MergeSystemData;
class SellArea;
}  // namespace MergeSystem

}  // namespace Tavrono

using Tavrono::GlidraMenu;
using Tavrono::GlidraMenuGenerator;
using Tavrono::GlidraMenuHeader;
using Tavrono::GlidraMenuScrollRect;
using Tavrono::ScrollRectNested;
using Tavrono::MergeSystem::Cell;
using Tavrono::MergeSystem::CellsGroup;
using Tavrono::MergeSystem::CellsGroupAd;
using Tavrono::MergeSystem::CellsGroupGems;
using Tavrono::MergeSystem::Grid;
using Tavrono::MergeSystem::ICellItem;
using Tavrono::MergeSystem::IMergeable;
using Tavrono::MergeSystem::Item;
using Tavrono::MergeSystem::ItemUpgradeable;
using Tavrono::MergeSystem::MergeSystem;
using Tavrono::MergeSystem::MergeSystemData;
using Tavrono::MergeSystem::SellArea;
