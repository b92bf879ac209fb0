// The kit's bars, amounts, prices and lists.
#pragma once

#include "content/kit/Basics.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/ScrollView.h"
#include "foundation/currency/Currency.h"
#include "ui/widgets/ProgressBar.h"

class AdaptivePriceView;
class CollectableProgressBar;
class CurrencyView;
class CurrencyViewMono;

namespace kit {

/// An empty, sliced bar with an empty caption over it.
/// The game's name as the main menu shows it: BRIMO in gold over MERGE, with two sparkles, in a 600 × 260 group.
RectObject& Logo(Parent parent, At at);

ProgressBar& Bar(Parent parent, At at, Vector2 size, Color color = palette::Gold);
/// A pill of gift slots that grows with their number, up to `maxWidth`.
CollectableProgressBar& GiftBar(Parent parent, At at, float maxWidth = 440);

/// The player's gold or gems on a pill, 200 by 60.
CurrencyViewMono& Counter(Parent parent, At at, CurrencyId currency);
/// An icon as high as `size`, with an amount on its right.
CurrencyView& Amount(Parent parent, At at, Vector2 size, const std::string& icon);
/// A centred row of icons and amounts, as high as `size`.
AdaptivePriceView& PriceView(Parent parent, At at, Vector2 size, Color textColor = palette::White);

/// Each centres its children, which keep their sizes.
engine::HorizontalLayoutGroup& Row(Parent parent, At at, Vector2 size, float spacing = 12);
engine::VerticalLayoutGroup& Column(Parent parent, At at, Vector2 size, float spacing = 12);

/// Scroll views whose `content` lines its children up, and grows with them: down, to the right, or in rows of cells.
/// A button inside passes its drags on by itself.
engine::ScrollView& ScrollList(Parent parent, At at, Vector2 size, float spacing = 12);
engine::ScrollView& ScrollRow(Parent parent, At at, Vector2 size, float spacing = 12);
engine::ScrollView& ScrollGrid(Parent parent, At at, Vector2 size, Vector2 cell, float spacing = 12);

}  // namespace kit
