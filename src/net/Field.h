#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net {

using Json = nlohmann::ordered_json;

/// The most that an amount may be, either way: the screens have room for no more digits.
inline constexpr double largestAmount = 1e15;

/// Outside data that lacks something, or holds it in the wrong shape. The text names the place.
struct BadData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One place in a JSON document from outside. Stepping never fails: what is not there is an absent
/// field. A reader that needs the value throws `BadData`; its `...Or` form gives a fallback instead.
/// Copies share the document, and members keep their order.
///
///     const double chips = answer["user_info"]["chips"].number();
class Field {
public:
    /// An absent field.
    Field() = default;
    /// Throws `BadData` on text that is no JSON, or is nested beyond reason.
    static Field parse(std::string_view text);
    /// Absent where `parse` throws.
    static Field tryParse(std::string_view text);
    /// A document built in memory, which must hold valid UTF-8 and finite numbers as parsed text does.
    static Field of(Json document);

    Field operator[](std::string_view name) const;
    /// The element of an array, or the member of an object that is named by this number.
    Field operator[](int index) const;

    /// There, and not null.
    bool present() const;
    bool isObject() const;
    bool isArray() const;

    /// A finite number, or a text that holds one.
    double number() const;
    double numberOr(double fallback) const;
    /// A number of chips, coins or points: a finite number no further from 0 than `largestAmount`.
    double amount() const;
    /// The fallback where `numberOr` gives it; a number beyond `largestAmount` still throws.
    double amountOr(double fallback) const;
    /// A number without its fraction, which must lie in [least, most].
    int integer(int least = -2147483647, int most = 2147483647) const;
    int integerOr(int fallback) const;
    /// A text, or a number as `decimal` writes it.
    std::string text() const;
    std::string textOr(std::string fallback) const;
    /// true, 1 or "1".
    bool isTrue() const;
    /// false, 0 or "0". An absent field is neither.
    bool isFalse() const;

    /// The elements of an array; throws on anything else.
    std::vector<Field> elements() const;
    /// The elements of an array or the values of an object; nothing for anything else.
    std::vector<Field> values() const;
    /// The members of an object; throws on anything else.
    std::vector<std::pair<std::string, Field>> members() const;

    /// Throws `BadData` that names this place, for a reader's own checks.
    [[noreturn]] void refuse(std::string_view reason) const;

private:
    Field child(const Json* value, std::string_view name) const;
    [[noreturn]] void refuseAsNot(std::string_view shape) const;

    std::shared_ptr<const Json> value_;
    std::string path_;
};

/// A finite number, or nothing. The whole text must be the number.
std::optional<double> parseNumber(std::string_view text);
/// The shortest plain decimal that reads back as the same number: "12", "0.5", never "1e+06" or "-0".
std::string decimal(double number);
/// The text as a JSON string, quotes included.
std::string jsonQuoted(std::string_view text);
/// The text, with each byte that is no part of valid UTF-8 replaced as `jsonQuoted` replaces it.
std::string validUtf8(std::string text);

} // namespace net
