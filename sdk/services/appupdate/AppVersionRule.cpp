/*
 * Compares dotted version texts and checks store addresses, without keeping any state. IsNewer
 * splits both texts with Split and reads the pieces with Part, so malformed text gives an answer
 * instead of an error.
 */
#include "sdk/services/appupdate/AppVersionRule.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace Halvern::Core {

namespace {

// Empty pieces are kept: "1..2" gives three parts and an empty text gives one, so the part count
// is the number of dots plus one.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// The whole piece must be a number: " +7 " gives 7, while "7b" and the too large "2147483648" give
// 0.
std::int32_t Part(std::string_view p) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!p.empty() && blank(p.front())) p.remove_prefix(1);
    while (!p.empty() && blank(p.back())) p.remove_suffix(1);
    if (!p.empty() && p.front() == '+') p.remove_prefix(1);
    std::int32_t v = 0;
    auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), v);
    return ec == std::errc() && end == p.data() + p.size() && !p.empty() ? v : 0;
}

}  // namespace

bool AppVersionRule::IsNewer(std::string_view remote, std::string_view app) {
    const auto r = Split(remote), a = Split(app);
    if (r.size() != a.size()) return false;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const std::int32_t rv = Part(r[i]), av = Part(a[i]);
        // Compared as numbers, "1.10.0" is newer than "1.9.5", because 10 > 9 decides at the
        // second part and the third is not read.
        if (rv != av) return rv > av;
    }
    return false;
}

bool AppVersionRule::IsStoreAddress(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (!url.starts_with(scheme)) return false;
    // Read as unsigned, since where char is signed, bytes from 0x80 up would be negative and count
    // as blanks.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    std::string_view rest = url.substr(scheme.size());
    const std::size_t end = rest.find_first_of("/?#");
    // The host must match a listed name exactly, so a subdomain, a port or capital letters make
    // the address fail.
    const std::string_view host = rest.substr(0, end);
    if (host.find('@') != std::string_view::npos) return false;
    for (std::string_view store : {"play.google.com", "apps.apple.com", "itunes.apple.com"})
        if (host == store) return true;
    return false;
}

}  // namespace Halvern::Core
