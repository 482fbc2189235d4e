#pragma once

#include <cstddef>
#include <vector>

// Pairwise covering designs: few rows such that every two factors show every
// combination of their levels together in at least one row.
namespace balvento::sweep {

// A row holds one level index per factor.
using DesignRow = std::vector<int>;

// levels[f] is the number of levels of factor f (at least 1). Greedy and
// deterministic: each new row starts from the first pair not yet covered and
// fills the other factors with the level that covers the most new pairs.
std::vector<DesignRow> pairwiseDesign(const std::vector<int>& levels);

// How many (factor, level, factor, level) pairs no row of the design covers.
std::size_t uncoveredPairs(const std::vector<DesignRow>& design, const std::vector<int>& levels);

}  // namespace balvento::sweep
