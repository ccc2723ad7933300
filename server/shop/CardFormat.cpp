/*
 * Decides whether a scratch card's serial and number could belong to the telco named, by length
 * and digits alone, without asking the processor. Check refuses an equal pair first, then fetches
 * the telco's two length lists and tests each text against its own.
 */
#include "server/shop/CardFormat.hpp"

#include <algorithm>
#include <array>
#include <span>

namespace server::shop {

namespace {

constexpr std::array<std::size_t, 2> ViettelSerial = {11, 14};
constexpr std::array<std::size_t, 2> ViettelNumber = {13, 15};
constexpr std::array<std::size_t, 1> MobifoneSerial = {15};
constexpr std::array<std::size_t, 1> MobifoneNumber = {12};
constexpr std::array<std::size_t, 2> VinaphoneSerial = {12, 14};
constexpr std::array<std::size_t, 1> VinaphoneNumber = {14};

struct Lengths {
    std::span<const std::size_t> serial;
    std::span<const std::size_t> number;
};

[[nodiscard]] Lengths LengthsOf(Telco telco) {
    switch (telco) {
    case Telco::Viettel:
        return {ViettelSerial, ViettelNumber};
    case Telco::Mobifone:
        return {MobifoneSerial, MobifoneNumber};
    case Telco::Vinaphone:
        break;
    }
    return {VinaphoneSerial, VinaphoneNumber};
}

[[nodiscard]] bool Fits(std::string_view text, std::span<const std::size_t> lengths) {
    // No list holds 0, so an empty text fails on its length before the digits are looked at.
    return std::ranges::find(lengths, text.size()) != lengths.end() &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

CardFormatCheck CardFormat::Check(Telco telco, std::string_view serial, std::string_view number) {
    // Vinaphone takes 14 digits for both texts, so one 14-digit string sent twice would pass the
    // format test below. Two empty texts also end here.
    if (serial == number) {
        return CardFormatCheck::SameSerialAndNumber;
    }
    const Lengths lengths = LengthsOf(telco);
    return Fits(serial, lengths.serial) && Fits(number, lengths.number) ? CardFormatCheck::Ok
                                                                        : CardFormatCheck::WrongFormat;
}

} // namespace server::shop
