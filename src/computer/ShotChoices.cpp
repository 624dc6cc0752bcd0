#include "computer/ShotChoices.h"

#include <algorithm>
#include <cstdlib>

#include "shell/Frame.h"

namespace {

// More frames than either way round the range takes (about 74): a bound on
// the walks below should the barrel ever not come to rest at a range end.
constexpr int kMaxTurnFrames = 200;
constexpr int kMaxChargeFrames = 1000;

// Charges after 0, 1, 2, ... frames, up to the first frame that adds nothing.
struct ChargeTable {
    ChargeTable() {
        power.push_back(0);
        while (int(power.size()) <= kMaxChargeFrames) {
            const float next = chargedPower(power.back(), true);
            if (next == power.back()) break;
            power.push_back(next);
        }
    }
    std::vector<float> power;
};

const ChargeTable &chargeTable() {
    static const ChargeTable table;
    return table;
}

}  // namespace

void ShotChoices::build(float aim, float unitX, float unitY) {
    aims_.clear();
    aims_.reserve(2 * kMaxTurnFrames + 1);
    aims_.push_back({aim, 0});
    // Each way until the range end holds the barrel.
    for (int direction : {-1, 1}) {
        float a = aim;
        for (int frames = 1; frames <= kMaxTurnFrames; ++frames) {
            const float next = turnedAim(a, direction * kAimStep, unitX, unitY);
            if (next == a) break;
            a = next;
            aims_.push_back({a, direction * frames});
        }
    }
    // One entry per angle: from outside the range the first frame of either
    // key lands on the same end.
    std::sort(aims_.begin(), aims_.end(), [](const AimChoice &p, const AimChoice &q) {
        if (p.aim != q.aim) return p.aim < q.aim;
        if (std::abs(p.turnFrames) != std::abs(q.turnFrames)) return std::abs(p.turnFrames) < std::abs(q.turnFrames);
        return p.turnFrames < q.turnFrames;
    });
    aims_.erase(std::unique(aims_.begin(), aims_.end(),
                            [](const AimChoice &p, const AimChoice &q) { return p.aim == q.aim; }),
                aims_.end());
}

int ShotChoices::chargeFrameCount() {
    return int(chargeTable().power.size()) - 1;
}

float ShotChoices::chargeAfter(int frames) {
    return chargeTable().power[size_t(frames)];
}
