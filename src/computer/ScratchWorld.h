#pragma once

#include <vector>

#include "combat/Shell.h"
#include "computer/HitCells.h"
#include "shell/Random.h"
#include "shell/World.h"

// A copy of what a shot can touch: the rock and tree triangles and the random
// generator (a tree hit draws from it). Flights over it run the game's own
// Shell::step with the World's fields pointed here, inside a ScratchScope, so
// the physics is the game's to the last rounding and the real world is never
// written. The units are not copied: a flight does not touch them.
class ScratchWorld {
public:
    // Copies the World's rock and tree sets and the game's generator as they
    // are now. Allocates only when the sets are larger than at the last capture.
    void capture();
    // Puts back what the last flight (or strike) removed or darkened, so the
    // next flight starts from the captured world.
    void restore();

    // One Shell::step over the scratch sets; only inside a ScratchScope. Each
    // step sees only the triangles of the cell the shell starts it in (HitCells),
    // or the whole sets when the shell is faster than the cells allow.
    int step(Shell &shell);
    // The strike's damage at (x, y) to the scratch sets (the clouds left out):
    // what the world's rock and trees will be after the shot. Only inside a
    // ScratchScope.
    void strike(float x, float y);

    const ColorTriangle *rocks() const { return rocks_.data(); }
    int rockCount() const { return int(rocks_.size()); }
    const ColorTriangle *trees() const { return trees_.data(); }
    int treeCount() const { return int(trees_.size()); }
    int treesHit() const { return treesHit_; }  // tree triangles removed since the last restore

private:
    friend class ScratchScope;

    // Copies a cell's triangles into the stage the step will see.
    static int gather(const HitCells &cells, int cell, const std::vector<ColorTriangle> &from,
                      std::vector<ColorTriangle> &stage);
    // Carries what the step changed on the stage back to the scratch set.
    int scatter(const HitCells &cells, int cell, std::vector<ColorTriangle> &to,
                const std::vector<ColorTriangle> &stage, std::vector<int> &changed);

    std::vector<ColorTriangle> rocks_, trees_;                // flown over; a flight may change them
    std::vector<ColorTriangle> capturedRocks_, capturedTrees_;  // as captured, for restore()
    std::vector<ColorTriangle> rockStage_, treeStage_;        // one cell's triangles, as the step sees them
    std::vector<int> changedRocks_, changedTrees_;            // indices a flight changed
    bool wholeSetsChanged_ = false;  // a step saw the whole sets, or a strike: restore all
    int treesHit_ = 0;
    HitCells rockCells_, treeCells_;
    Random random_{};   // the generator the flights draw from
    Random captured_{};
    bool inScope_ = false;
};

// While it lives, the World's rock and tree sets are the scratch world's, its
// rim and clouds are empty (a splash and a strike then touch neither), its
// sound bank is silent (null chunks play nothing), and the game's random
// generator is the scratch world's. The destructor puts every real one back.
// Main thread only: the frame reads the same fields.
class ScratchScope {
public:
    explicit ScratchScope(ScratchWorld &scratch);
    ~ScratchScope();
    ScratchScope(const ScratchScope &) = delete;
    ScratchScope &operator=(const ScratchScope &) = delete;

private:
    ScratchWorld &scratch_;
    ColorTriangle *rocks_, *trees_;
    int rockCount_, treeCount_;
    RimVertex *rim_;
    int rimCount_;
    Cloud *clouds_;
    int cloudCount_;
    SoundBank sounds_;
    Random random_;
};
