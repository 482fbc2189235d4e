/*
 * Builds rows greedily until every pair of levels of every two factors appears in some row.
 * PairTable remembers which pairs are covered and how many are left; seededRow opens a row with a
 * missing pair, gain ranks levels for the remaining factors, and the finished row is marked in the
 * table before the next one starts. uncoveredPairs does not use that table but searches the rows,
 * so it can check a design independently.
 */
#include "sweep/covering_design.h"

namespace balvento::sweep {
namespace {

// Which level pairs of every two factors are covered, as one flat table.
class PairTable {
public:
    explicit PairTable(const std::vector<int>& levels) : levels_(levels), base_(levels.size() * levels.size(), 0)
    {
        std::size_t size = 0;
        for (std::size_t f = 0; f < levels.size(); ++f) {
            for (std::size_t g = f + 1; g < levels.size(); ++g) {
                // Each factor pair gets its own block, starting where the previous one ended.
                // Levels {2, 3, 2} give blocks at 0, 6 and 10 and a size of 16; level 2 of factor
                // 1 with level 1 of factor 2 lands at 10 + 2 * 2 + 1 = 15, the last entry.
                base_[(f * levels.size()) + g] = size;
                size += static_cast<std::size_t>(levels[f]) * static_cast<std::size_t>(levels[g]);
            }
        }
        covered_.assign(size, false);
        uncovered_ = size;
    }

    std::size_t uncovered() const noexcept { return uncovered_; }

    // f < g.
    bool isCovered(std::size_t f, int a, std::size_t g, int b) const { return covered_[index(f, a, g, b)]; }

    void cover(const DesignRow& row)
    {
        for (std::size_t f = 0; f < row.size(); ++f) {
            for (std::size_t g = f + 1; g < row.size(); ++g) {
                const std::size_t i = index(f, row[f], g, row[g]);
                // Counting down only on first sight keeps uncovered_ equal to the number of false
                // entries, which the loop in pairwiseDesign needs in order to end.
                if (!covered_[i]) {
                    covered_[i] = true;
                    --uncovered_;
                }
            }
        }
    }

private:
    std::size_t index(std::size_t f, int a, std::size_t g, int b) const
    {
        return base_[(f * levels_.size()) + g] + (static_cast<std::size_t>(a) * static_cast<std::size_t>(levels_[g]))
               + static_cast<std::size_t>(b);
    }

    std::vector<int> levels_;
    std::vector<std::size_t> base_;
    std::vector<bool> covered_;
    std::size_t uncovered_ = 0;
};

// Pairs the level `a` of factor h would newly cover with the factors already set.
int gain(const PairTable& table, const DesignRow& row, std::size_t h, int a)
{
    int count = 0;
    for (std::size_t f = 0; f < row.size(); ++f) {
        if (f == h || row[f] < 0) continue;
        // Blocks exist only with the lower factor first, so the arguments swap when h is the lower
        // one.
        const bool covered = f < h ? table.isCovered(f, row[f], h, a) : table.isCovered(h, a, f, row[f]);
        if (!covered) ++count;
    }
    return count;
}

// The first pair no row covers yet, written into an empty row.
DesignRow seededRow(const PairTable& table, const std::vector<int>& levels)
{
    // -1 marks a factor without a level; gain skips it, and it must be replaced before cover,
    // where it would become a huge index.
    DesignRow row(levels.size(), -1);
    for (std::size_t f = 0; f < levels.size(); ++f) {
        for (std::size_t g = f + 1; g < levels.size(); ++g) {
            for (int a = 0; a < levels[f]; ++a) {
                for (int b = 0; b < levels[g]; ++b) {
                    if (!table.isCovered(f, a, g, b)) {
                        row[f] = a;
                        row[g] = b;
                        return row;
                    }
                }
            }
        }
    }
    return row;
}

}  // namespace

std::vector<DesignRow> pairwiseDesign(const std::vector<int>& levels)
{
    std::vector<DesignRow> design;
    // A single factor has no pairs, so the loop below would return no rows; each level gets its
    // own row instead.
    if (levels.size() < 2) {
        const int count = levels.empty() ? 0 : levels[0];
        for (int a = 0; a < count; ++a) design.push_back({a});
        return design;
    }
    PairTable table(levels);
    while (table.uncovered() > 0) {
        DesignRow row = seededRow(table, levels);
        for (std::size_t h = 0; h < levels.size(); ++h) {
            if (row[h] >= 0) continue;
            int best = 0;
            // Starting below zero lets level 0 win even with no gain, and the strict comparison
            // keeps the lowest level on a tie. With levels {2, 2, 2} the second row starts 0, 1;
            // level 0 then gains one pair and level 1 gains two, giving 0, 1, 1.
            int bestGain = -1;
            for (int a = 0; a < levels[h]; ++a) {
                const int g = gain(table, row, h, a);
                if (g > bestGain) {
                    best = a;
                    bestGain = g;
                }
            }
            row[h] = best;
        }
        table.cover(row);
        design.push_back(std::move(row));
    }
    return design;
}

std::size_t uncoveredPairs(const std::vector<DesignRow>& design, const std::vector<int>& levels)
{
    std::size_t missing = 0;
    for (std::size_t f = 0; f < levels.size(); ++f) {
        for (std::size_t g = f + 1; g < levels.size(); ++g) {
            for (int a = 0; a < levels[f]; ++a) {
                for (int b = 0; b < levels[g]; ++b) {
                    bool found = false;
                    for (const DesignRow& row : design) {
                        // The size test comes first to keep the indexing in range; a row of
                        // another length covers nothing.
                        if (row.size() == levels.size() && row[f] == a && row[g] == b) {
                            found = true;
                            break;
                        }
                    }
                    if (!found) ++missing;
                }
            }
        }
    }
    return missing;
}

}  // namespace balvento::sweep
