/*
 * Gives each field of the user record a getter and a setter over the copy kept by `ModuleRecord`.
 * Reads go through GetMetadata and writes through Change, so both throw until Initialize has made
 * sure of a record.
 */
#pragma once

#include "analytics/tracking/ModuleRecord.hpp"

namespace Tolvane {

/// The counters of the saved user record. Each setter saves it.
class ModuleUser {
public:
    /// Creates the record if none was loaded.
    void Initialize();

    /// Throws while there is no record.
    const UserMetadata& GetMetadata() const;

    int GetPlayPvPCount() const { return GetMetadata().PlayPvPCount; }
    // Setters replace the value and do not add to it: to count one more, read, add 1 and set.
    void SetPlayPvPCount(int count) { Change(&UserMetadata::PlayPvPCount, count); }

    int GetPurchaseBoosterByAdsCount() const { return GetMetadata().PurchaseBoosterByAdsCount; }
    void SetPurchaseBoosterByAdsCount(int count) { Change(&UserMetadata::PurchaseBoosterByAdsCount, count); }

    int GetPurchaseBoosterByGemCount() const { return GetMetadata().PurchaseBoosterByGemCount; }
    void SetPurchaseBoosterByGemCount(int count) { Change(&UserMetadata::PurchaseBoosterByGemCount, count); }

    int GetUpgradeCount() const { return GetMetadata().UpgradeCount; }
    void SetUpgradeCount(int count) { Change(&UserMetadata::UpgradeCount, count); }

    rt::DateTime GetFirstDate() const { return GetMetadata().FirstDay; }
    void SetFirstDate(rt::DateTime date) { Change(&UserMetadata::FirstDay, date); }

private:
    // `Value` is deduced from both arguments, so they must agree exactly: a `long` for an `int`
    // counter does not compile.
    template <class Value>
    void Change(Value UserMetadata::* member, Value value) {
        // A copy, as the record is read-only here; the other fields go back unchanged when the
        // whole record is saved.
        UserMetadata changed = GetMetadata();
        changed.*member = value;
        Save(changed);
    }

    static void Save(const UserMetadata& metadata);
};

}  // namespace Tolvane
