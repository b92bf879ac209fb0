// The orders in which layout templates are played: one after the other, or shuffled anew for every pass.
#pragma once

#include <algorithm>
#include <list>
#include <vector>

#include "foundation/Vocabulary.h"
#include "foundation/collections/ListExtensions.h"

// Holds indices into levelPrefabs in levelsIndices, whose front is the layout in play. Moving on
// drops the front, and once the list is empty the subclass refills it through RefillIndicies, so a
// subclass decides the order of a pass. The sequential queue counts upwards, and the random one
// shuffles. The templates have to be in levelPrefabs before Initialize, which counts them to build
// the first pass.
template <class T>
class LevelPrefabsQueue {
public:
    virtual ~LevelPrefabsQueue() = default;

    std::vector<Prefab<T>> levelPrefabs;

    int Count() const { return static_cast<int>(levelPrefabs.size()); }
    bool IsEmpty() const { return levelPrefabs.empty(); }
    bool IsInitialized() const { return isInitialized; }
    bool IsFits(int index) const { return index >= 0 && index < Count(); }
    const Prefab<T>& GetLevelPrefab(int index) const { return levelPrefabs.at(index); }
    // An empty queue reads as index 0, so without templates CurrentLevel throws from at() instead
    // of calling front() on an empty list.
    int CurrentLevelIndex() const { return levelsIndices.empty() ? 0 : levelsIndices.front(); }
    const Prefab<T>& CurrentLevel() const { return GetLevelPrefab(CurrentLevelIndex()); }

    void Initialize() {
        RefillIndicies();
        isInitialized = true;
    }

    void Initialize(int currentLevelIndex) {
        // The outer max also covers an empty list, where the upper bound is -1. With 5 templates,
        // 7 becomes 4 and -3 becomes 0.
        RefillIndicies(std::max(0, std::min(currentLevelIndex, Count() - 1)));
        isInitialized = true;
    }

    /// Moves that layout to the front of the queue.
    const Prefab<T>& SelectLevelPrefabBy(int index) {
        // Removed first so that the index does not stand in the queue twice: 2, 3, 4 with index 4
        // becomes 4, 2, 3.
        levelsIndices.remove(index);
        levelsIndices.push_front(index);
        return CurrentLevel();
    }

    virtual void RefillIndicies() = 0;
    virtual void RefillIndicies(int currentLevelIndex) = 0;

    virtual const Prefab<T>& SelectNextLevelPrefab() {
        if (!isInitialized) Initialize();
        if (!levelsIndices.empty()) levelsIndices.pop_front();
        // Refilled after the pop, so a finished pass runs straight into the next: with 3 templates
        // in sequence, 2 is followed by 0.
        if (levelsIndices.empty()) RefillIndicies();
        return CurrentLevel();
    }

protected:
    /// What is left of this pass, the current layout first.
    std::list<int> levelsIndices;

private:
    bool isInitialized = false;
};

template <class T>
class LevelsQueueSequnetial : public LevelPrefabsQueue<T> {
public:
    void RefillIndicies() override { RefillIndicies(0); }

    void RefillIndicies(int currentLevelIndex) override {
        this->levelsIndices.clear();
        // With 4 templates a start of 2 gives 2, 3; the next pass begins at 0 again.
        for (int i = this->IsFits(currentLevelIndex) ? currentLevelIndex : 0; i < this->Count(); ++i) {
            this->levelsIndices.push_back(i);
        }
    }
};

template <class T>
class LevelsQueueRandom : public LevelPrefabsQueue<T> {
public:
    /// Leaves out the layout that ended the last pass, unless it is the only one.
    void RefillIndicies() override {
        this->levelsIndices.clear();
        FillIndiciesExcluding(this->Count() > 1 ? lastLevelIndex : None);
    }

    void RefillIndicies(int currentLevelIndex) override {
        // The given layout leads whatever the shuffle gives, and is left out of the rest.
        this->levelsIndices = {currentLevelIndex};
        FillIndiciesExcluding(currentLevelIndex);
    }

    const Prefab<T>& SelectNextLevelPrefab() override {
        if (!this->IsInitialized()) this->Initialize();
        // Noted before the base call pops the front, because the refill inside that call reads it.
        lastLevelIndex = this->CurrentLevelIndex();
        return LevelPrefabsQueue<T>::SelectNextLevelPrefab();
    }

private:
    static constexpr int None = -1;

    void FillIndiciesExcluding(int excluded) {
        std::vector<int> indices;
        for (int i = 0; i < this->Count(); ++i) {
            if (i != excluded) indices.push_back(i);
        }
        ListExtensions::Shuffle(indices);
        // Appended, so that an index already at the front stays there.
        this->levelsIndices.insert(this->levelsIndices.end(), indices.begin(), indices.end());
    }

    int lastLevelIndex = None;
};
