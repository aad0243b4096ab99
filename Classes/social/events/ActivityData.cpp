/*
 * Turns the text lists of an event into numbers and answers which rewards the player may claim.
 * The progress tests rely on the stages standing in rising order of threshold, the last one being
 * the goal.
 */
#include "social/events/ActivityData.h"

#include <algorithm>

#include "data/TextFields.h"

void ActivityData::setLists(const std::string& stagesText, const std::string& itemIdsText,
                            const std::string& rewardsText, const std::string& claimedStagesText) {
    stages.clear();
    for (const std::string& stage : splitText(stagesText, '.')) {
        const std::vector<int> numbers = splitInts(stage);
        if (numbers.size() >= 3) stages.push_back({numbers[0], numbers[1], numbers[2]});
    }
    itemIds = splitInts(itemIdsText);
    rewards.clear();
    const std::vector<int> pairs = splitInts(rewardsText);
    // Stops before an unpaired last number: five numbers give two rewards.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) rewards.emplace_back(pairs[i], pairs[i + 1]);
    claimedStages = splitInts(claimedStagesText);
}

int ActivityData::nextThreshold() const {
    // With stages at 10, 30 and 60, a count of 12 gives 30 and a count of 60 or more gives 60;
    // without stages the result is 0. Past this test the last threshold is above the count, so the
    // search below always finds a stage.
    if (stages.empty() || ownCount >= goal()) return goal();
    return std::ranges::find_if(stages, [this](const auto& stage) { return stage.threshold > ownCount; })->threshold;
}

bool ActivityData::canClaimStage(int index) const {
    // The range test comes first, as it guards the access to stages; claimedStages holds the same
    // indexes, counted from 0.
    return index >= 0 && index < std::ssize(stages) && ownCount >= stages[index].threshold &&
           std::ranges::count(claimedStages, index) == 0;
}

bool ActivityData::canClaimSharedReward() const {
    return count >= target && claimed == 0 && !stages.empty() && ownCount >= stages.front().threshold;
}
