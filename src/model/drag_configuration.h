#pragma once

namespace balvento {

// Which projectiles fly with air resistance in a run.
enum class DragConfiguration { BothFree, FirstDrag, SecondDrag, BothDrag };

constexpr bool firstHasDrag(DragConfiguration c) noexcept
{
    return c == DragConfiguration::FirstDrag || c == DragConfiguration::BothDrag;
}

constexpr bool secondHasDrag(DragConfiguration c) noexcept
{
    return c == DragConfiguration::SecondDrag || c == DragConfiguration::BothDrag;
}

}  // namespace balvento
