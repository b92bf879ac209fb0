/*
 * Maps the designers' settings to their keys and checks the ranges that the manager's waits and
 * its random draw rely on.
 */
#include "services/crossapp/CrossAppAdsConfig.h"

void CrossAppAdsConfig::Describe(engine::Fields& fields) {
    fields("crossAppConfigs", crossAppConfigs);
    fields("ConfigURL", ConfigURL);
    fields("MaxImpressionsPerAdWithNoClicks", MaxImpressionsPerAdWithNoClicks);
    fields("InitializationDelay", InitializationDelay);
    fields("InitialRetryDelay", InitialRetryDelay);
    fields("NoCandidatesDelay", NoCandidatesDelay);
    fields("GreedyExplorationChance", GreedyExplorationChance);
    fields("AllAppsPackageNames", AllAppsPackageNames);
    fields("SkipShowCrossAppsAdEachNthInterstitialCheck", SkipShowCrossAppsAdEachNthInterstitialCheck);
    // The checks stand after the fields, so that they see the values just read. A delay of 0 is
    // allowed here, as this wait happens once and not in a loop.
    fields.Require(InitializationDelay >= 0, "InitializationDelay", "must not be negative");
    // Either would ask the server, or choose anew, in every frame.
    fields.Require(InitialRetryDelay > 0, "InitialRetryDelay", "must be above 0");
    fields.Require(NoCandidatesDelay > 0, "NoCandidatesDelay", "must be above 0");
    // The manager multiplies this by 0.01 and compares it with a random value, so 10 means 0.1.
    fields.Require(GreedyExplorationChance >= 0 && GreedyExplorationChance <= 100, "GreedyExplorationChance",
                   "must be from 0 to 100");
}
