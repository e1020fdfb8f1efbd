/*
 * Turns the shipped JSON offer list into offer records for the treasure shop. LoadShipped reads
 * the file and passes its text and path to Parse, which checks each row separately and keeps the
 * good ones in file order. A bad row costs only itself, while an unreadable file or a wrong outer
 * shape gives an empty list; each case leaves a warning in the log.
 */
#include "game/meta/CurrencyOfferData.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/content/CoinLook.h"

namespace game {

std::vector<CurrencyOfferData> CurrencyOfferData::Parse(std::string_view text, std::string_view file) {
    std::vector<CurrencyOfferData> out;
    const auto json = engine::json::Parse(text);
    // The checks run from the outside in, so each one may rely on the one before it.
    if (!json || !json->is_object() || !json->contains("offers") || !(*json)["offers"].is_array()) {
        engine::Log::Warning(std::string(file) + ": not an offer list (an object with an \"offers\" array)");
        return out;
    }
    const auto& rows = (*json)["offers"];
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string where = std::string(file) + ": offers[" + std::to_string(i) + "]";
        const auto& r = rows[i];
        auto str = [&](const char* key) -> std::string {
            // A row that is not an object is treated as having no fields, so it ends in the id and
            // offerName warning below instead of a failed lookup.
            auto it = r.is_object() ? r.find(key) : r.end();
            return it != r.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        // Reads a whole number within lo and hi. On failure it returns false and leaves outValue
        // untouched.
        auto whole = [&](const char* key, int lo, int hi, int& outValue) {
            auto it = r.is_object() ? r.find(key) : r.end();
            if (it == r.end() || !it->is_number()) return false;
            const double v = it->get<double>();
            // The range is checked before the cast, because converting a double that does not fit
            // an int is undefined. For 1 ... 100, 3.0 passes, 2.5 fails as its floor is 2, and 0
            // fails the lower bound.
            if (!std::isfinite(v) || v < lo || v > hi || v != std::floor(v)) return false;
            outValue = static_cast<int>(v);
            return true;
        };
        CurrencyOfferData o;
        o.id = str("id");
        o.offerName = str("offerName");
        if (o.id.empty() || o.offerName.empty()) {
            engine::Log::Warning(where + ": id and offerName must be non-empty strings");
            continue;
        }
        if (!whole("currencyAmount", 1, 1000000, o.currencyAmount)) {
            engine::Log::Warning(where + ".currencyAmount must be a whole number in 1 ... 1000000");
            continue;
        }
        if (!whole("requiredAdViews", 1, 100, o.requiredAdViews)) {
            engine::Log::Warning(where + ".requiredAdViews must be a whole number in 1 ... 100");
            continue;
        }
        // The picture is not checked: a row without one is kept and passes an empty name on.
        o.offerImage = content::OfferPictureUi(str("picture"));
        out.push_back(std::move(o));
    }
    return out;
}

std::vector<CurrencyOfferData> CurrencyOfferData::LoadShipped() {
    const auto path = engine::files::AssetPath("shop/offers.json");
    const auto text = engine::files::ReadAllText(path);
    if (!text) {
        engine::Log::Warning("Cannot read the treasure offers " + path.string());
        return {};
    }
    return Parse(*text, path.string());
}

}  // namespace game
