/*
 * Defines typed lookups of remote settings in which the caller brings its own default, so a
 * missing key needs no special handling. The null version answers each lookup with that default,
 * and RemoteConfigFactory currently chooses it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/facades/services.h"

namespace Corvane {

/// Settings that can be changed from afar; a key without a value gives `fallback`.
class IRemoteConfig : public IService {
public:
    virtual int GetInt(const std::string& key, int fallback) const = 0;
    virtual float GetFloat(const std::string& key, float fallback) const = 0;
    virtual double GetDouble(const std::string& key, double fallback) const = 0;
    // Takes 64 bits, for whole numbers that GetInt could not hold.
    virtual int64_t GetLong(const std::string& key, int64_t fallback) const = 0;
    virtual bool GetBoolean(const std::string& key, bool fallback) const = 0;
    // Returns a copy, so the result stays valid when the fallback was a temporary.
    virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;
};

// Ignores the key: GetInt with the fallback 5 gives 5 for whatever key is asked.
class NullRemoteConfig : public IRemoteConfig {
public:
    int GetInt(const std::string&, int fallback) const override { return fallback; }
    float GetFloat(const std::string&, float fallback) const override { return fallback; }
    double GetDouble(const std::string&, double fallback) const override { return fallback; }
    int64_t GetLong(const std::string&, int64_t fallback) const override { return fallback; }
    bool GetBoolean(const std::string&, bool fallback) const override { return fallback; }
    std::string GetString(const std::string&, const std::string& fallback) const override { return fallback; }
};

}  // namespace Corvane
