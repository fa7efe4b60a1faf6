#pragma once
// What each round of this process came to, as the round hub tells it: the launch's grade, the
// result, and the balance, levels and next prices at the moment the reward is due. The autoplay
// bot prints its lines from it, the balance report writes its rows, a replay prints and checks
// them. Call Watch after every frame: it connects to each new round's hub.
#include "game/RoundEvents.h"
#include "platform/core/Ref.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class GameController;

struct RoundRow {
    int round = 0;                      // in this process; the first is 1
    int closeFactor = 0;                // of the launch (0: the overshoot launched it)
    RoundResult result;
    int balance = 0;                    // once the reward is claimed
    std::array<int, 3> levels{};        // Ramp, Speed, Earnings
    std::array<int, 3> nextPrices{};    // of the next level; -1 for an upgrade at its limit
};

// "round 3: run 3, close 1, distance 242, years 2.8, reward 12, balance 20, levels 0/1/0"
std::string RoundLine(const RoundRow& row);

class RoundLog {
public:
    void Watch();
    const std::vector<RoundRow>& Rows() const { return state->rows; }

private:
    // Shared with the hubs' handlers, which may outlive the log.
    struct State {
        int closeFactor = 0;
        std::vector<RoundRow> rows;
    };
    static RoundRow RowNow(const State& state, RoundResult result);

    std::shared_ptr<State> state = std::make_shared<State>();
    platform::Ref<GameController> watchedHub;
};
