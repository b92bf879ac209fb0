/*
 * Builds one package of picture, texts and store link, hands it to the share sheet and turns the
 * sheet's three results into two actions. The actions move into the callback, because the answer
 * can arrive after BrimoMergeUrlShare has returned.
 */
#include "screens/tasks/ShareManager.h"

#include "engine/Log.h"
#include "engine/data/Fields.h"
#include "platform/Sharing.h"

namespace {

constexpr auto ImageFileName = "Image.png";
constexpr auto Subject = "Brimo Merge";
constexpr auto Text = "Check out how many drinks I have! #brimomerge";

}  // namespace

void ShareManager::Describe(engine::Fields& fields) {
    fields("androidAppLink", androidAppLink);
    fields("iosAppLink", iosAppLink);
}

void ShareManager::BrimoMergeUrlShare(Callback onSuccess, Callback onFail) {
    const platform::SharedContent content{screenshot, ImageFileName, Subject, Text, androidAppLink};
    platform::ShareSheet().Open(content, [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](
                                             platform::ShareResult result, const std::string& target) {
        switch (result) {
            // An unclear result is treated like a share, so a player who did share is not denied
            // the reward; only NotShared leads to `onFail`.
            case platform::ShareResult::Undetermined:
            case platform::ShareResult::Shared:
                engine::Log::Info("Share Sheet was closed. Result code: {0}", target);
                return RunIfSet(onSuccess);
            case platform::ShareResult::NotShared:
                engine::Log::Warning("Share Error {0}", target);
                return RunIfSet(onFail);
        }
    });
}
