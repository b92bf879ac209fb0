// A list of levelled upgrades whose levels are saved, and the adapter that is handed the list.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "merge/idle/IdleData.h"

class IdleAdapter;

class IdleSystem : public Component {
public:
    class Upgrade {
    public:
        struct SaveData {
            int id = 0;
            int currentLevel = 1;
        };

        Upgrade(int id, std::shared_ptr<const IdleData> data) : id(id), data(std::move(data)) {}

        Event<> OnLevelUp;

        int Id() const { return id; }
        const IdleData& Data() const { return *data; }
        int CurrentLevel() const { return currentLevel; }
        float Value() const { return data->Value(currentLevel); }
        std::uint64_t Price() const { return data->Price(currentLevel); }
        bool IsLastLevel() const { return data->IsLastLevel(currentLevel); }

        void LevelUp();
        void SetCurrentLevel(int level) { currentLevel = level; }
        void Initialize(int level = 1) { SetCurrentLevel(level); }
        void Reset() { Initialize(); }
        SaveData GetSaveData() const { return {id, currentLevel}; }

    private:
        int id;
        std::shared_ptr<const IdleData> data;
        int currentLevel = 1;
    };

    Ref<IdleAdapter> adapter;
    std::vector<Upgrade> upgrades;

    void Initialize();
    void Load();
    void Save() const;
    /// The first with this id, or null.
    Upgrade* GetUpgradeById(int id);

private:
    void OnWake() override { Initialize(); }
};

class IdleAdapter : public Component {
public:
    /// The upgrades stay the system's own, so the adapter must not outlive it.
    void Initialize(std::span<IdleSystem::Upgrade> systemUpgrades) { upgrades = systemUpgrades; }
    std::span<IdleSystem::Upgrade> Upgrades() const { return upgrades; }

private:
    std::span<IdleSystem::Upgrade> upgrades;
};
