#include "runtime/URI.h"

#include <string_view>

namespace orvik {
namespace {

const char* const kGenericDomains[] = {
    "app", "biz", "cat", "com", "edu", "eus", "gov", "int", "mil", "net", "one", "ong",
    "onl", "ooo", "org", "pro", "red", "ren", "tel", "xxx", "xyz", "gold", "rent", "name",
    "aero", "mobi", "jobs", "info", "coop", "asia", "army", "pics", "pink", "plus", "porn", "post",
    "prof", "qpon", "rest", "rich", "site", "yoga", "zone", "local", "rehab", "press", "poker", "parts",
    "party", "audio", "archi", "dance", "actor", "adult", "photo", "pizza", "place", "travel", "review", "repair",
    "report", "racing", "photos", "physio", "online", "museum", "agency", "active", "reviews", "rentals", "recipes", "organic",
    "academy", "auction", "plumbing", "pharmacy", "airforce", "attorney", "partners", "pictures", "feedback", "property", "republican", "associates",
    "apartments", "accountant", "properties", "photography", "accountants", "productions",};

const char* const kCountryDomains[] = {
    "ac", "ad", "ae", "af", "ag", "ai", "al", "am", "an", "ao", "aq", "ar",
    "as", "at", "au", "aw", "ax", "az", "ba", "bb", "bd", "be", "bf", "bg",
    "bh", "bi", "bj", "bm", "bn", "bo", "br", "bs", "bt", "bv", "bw", "by",
    "bz", "ca", "cc", "cd", "cf", "cg", "ch", "ci", "ck", "cl", "cm", "cn",
    "co", "cr", "cu", "cv", "cx", "cy", "cz", "dd", "de", "dj", "dk", "dm",
    "do", "dz", "ec", "ee", "eg", "er", "es", "et", "eu", "fi", "fj", "fk",
    "fm", "fo", "fr", "ga", "gb", "gd", "ge", "gf", "gg", "gh", "gi", "gl",
    "gm", "gn", "gp", "gq", "gr", "gs", "gt", "gu", "gw", "gy", "hk", "hm",
    "hn", "hr", "ht", "hu", "id", "ie", "il", "im", "in", "io", "iq", "ir",
    "is", "it", "je", "jm", "jo", "jp", "ke", "kg", "kh", "ki", "km", "kn",
    "kp", "kr", "kw", "ky", "kz", "la", "lb", "lc", "li", "lk", "lr", "ls",
    "lt", "lu", "lv", "ly", "ma", "mc", "md", "me", "mg", "mh", "mk", "ml",
    "mm", "mn", "mo", "mp", "mq", "mr", "ms", "mt", "mu", "mv", "mw", "mx",
    "my", "mz", "na", "nc", "ne", "nf", "ng", "ni", "nl", "no", "np", "nr",
    "nu", "nz", "om", "pa", "pe", "pf", "pg", "ph", "pk", "pl", "pm", "pn",
    "pr", "ps", "pt", "pw", "py", "qa", "re", "ro", "rs", "ru", "рф", "ру",
    "су", "rw", "sa", "sb", "sc", "sd", "se", "sg", "sh", "si", "sj", "sk",
    "sl", "sm", "sn", "so", "sr", "st", "su", "sv", "sy", "sz", "tc", "td",
    "tf", "tg", "th", "tj", "tk", "tl", "tm", "tn", "to", "tp", "tr", "tt",
    "tv", "tw", "tz", "ua", "ug", "uk", "us", "uy", "uz", "va", "vc", "ve",
    "vg", "vi", "vn", "vu", "wf", "ws", "ye", "yt", "za", "zm", "zw", "krd",
    "укр", "срб", "мон", "бел", "ком", "нет", "биз", "орг", "инфо",};

// Puts a backslash before the characters that are special inside a
// character class, so the extra name characters can be inserted into one.
std::string escapeClassChars(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        if (c == '[' || c == ']' || c == '^' || c == '-' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// Host of an e-mail address or URL: an IPv6 address in brackets, an IPv4
// address, or labels ending in a top-level domain (the last group). `x` is
// the escaped set of extra name characters.
std::string hostPattern(const std::string& x) {
    return R"re(\[(?:\:\:ffff\:\d{1,3}(?:\.\d{1,3}){3}|(?:[a-f\d]{1,4}(?:(?:\:[a-f\d]{1,4})|\:){1,6}\:[a-f\d]{1,4})|(?:[a-f\d]{1,4}(?:(?:\:[a-f\d]{1,4}){7}|(?:\:[a-f\d]{1,4}){1,6}\:\:|\:\:)|\:\:))\]|(?:\d{1,3}(?:\.\d{1,3}){3})|(?:(?:xn\-\-[\w\d]+\.){0,100}(?:xn\-\-[\w\d]+)|(?:[\w\-)re" +
           x + R"re(]+\.){0,100}[\w\-)re" + x + R"re(]+)\.(xn\-\-[\w\d]+|[a-z)re" + x + R"re(]+))re";
}

// Groups: 1 whole address, 2 user, 3 host, 4 top-level domain.
std::string emailPattern(const std::string& x) {
    return R"re(((?:([\w\-)re" + x + R"re(]+)\@)()re" + hostPattern(x) + "))";
}

// Groups: 1 scheme, 2 user, 3 password, 4 host, 5 top-level domain, 6 port,
// 7 path, 8 query, 9 fragment.
std::string urlPattern(const std::string& x) {
    return R"re((?:(http[s]?)\:\/\/)?(?:([\w+\-]+)(?:\:([\w+\-]+))?\@)?()re" + hostPattern(x) +
           R"re()(?:\:(\d+))?((?:\/[\w\-\.\~\%)re" + x +
           R"re(]+){1,100}\/?|\/)?(?:\?([\w\-\.\~\:\[\]\@\!\$\&\'\(\)\*\+\,\;\=]+))?(?:\#([\w\-\_]+))?)re";
}

// Groups: 1 network (address "/" mask), 2 MAC, 3 IPv6, 4 IPv4.
const char* const kIpPattern =
    R"re((?:((?:\d{1,3}(?:\.\d{1,3}){3}|(?:[a-f\d]{1,4}(?:(?:\:[a-f\d]{1,4})|\:){1,6}\:[a-f\d]{1,4})|(?:[a-f\d]{1,4}(?:(?:\:[a-f\d]{1,4}){7}|(?:\:[a-f\d]{1,4}){1,6}[\:]{2}|[\:]{2})|[\:]{2}))\/(?:\d{1,3}(?:\.\d{1,3}){3}|\d+))|([a-f\d]{2}(?:\:[a-f\d]{2}){5})|(?:\[?(\:\:ffff\:\d{1,3}(?:\.\d{1,3}){3}|(?:\:\:[a-f\d]{1,4}(?:(?:\:[a-f\d]{1,4}){1,7})?)|(?:[a-f\d]{1,4}(?:(?:\:[a-f\d]{1,4})|\:){1,6}\:[a-f\d]{1,4})|(?:[a-f\d]{1,4}(?:(?:\:[a-f\d]{1,4}){7}|(?:\:[a-f\d]{1,4}){1,6}\:\:|\:\:)|\:\:))\]?)|(\d{1,3}(?:\.\d{1,3}){3})(?:\:\d+)?\/?))re";

// Port text of digits only: its value when it lies in 1..65535, else 0,
// however many digits it has.
int32_t portValue(std::string_view digits) {
    uint32_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + uint32_t(c - '0');
        if (value > 65535) return 0;
    }
    return int32_t(value);
}

const std::string& group(const std::vector<std::string>& match, size_t index) {
    static const std::string none;
    return index < match.size() ? match[index] : none;
}

}  // namespace

URI::URI(const std::string& extraNameChars) {
    generic_.insert(std::begin(kGenericDomains), std::end(kGenericDomains));
    country_.insert(std::begin(kCountryDomains), std::end(kCountryDomains));
    extra_ = escapeClassChars(extraNameChars);
    const std::vector<RegExp::option_t> options{RegExp::UTF8, RegExp::ICASE};
    email_ = regexp_.build(emailPattern(extra_), options);
    url_ = regexp_.build(urlPattern(extra_), options);
    ip_ = regexp_.build(kIpPattern, options);
}

URI::uri_t URI::urlStep(const std::string& text) const {
    uri_t result;
    if (text.empty()) return result;
    const std::vector<std::string> match = regexp_.exec(text, url_);
    if (match.empty()) {
        result.type = WRONG;
        return result;
    }
    result.text = group(match, 0);
    result.scheme = group(match, 1);
    result.user = group(match, 2);
    result.password = group(match, 3);
    result.host = group(match, 4);
    result.tld = group(match, 5);
    result.path = group(match, 7);
    result.query = group(match, 8);
    result.fragment = group(match, 9);
    const std::string& port = group(match, 6);
    if (!port.empty()) {
        result.port = portValue(port);
        if (result.port == 0) {
            result.type = WRONG;
            return result;
        }
    }
    result.type = URL;
    return result;
}

URI::uri_t URI::emailStep(const std::string& text) const {
    uri_t result;
    const std::vector<std::string> match = regexp_.exec(text, email_);
    if (match.empty()) return result;
    result.type = EMAIL;
    result.text = group(match, 1);
    result.user = group(match, 2);
    result.host = group(match, 3);
    result.tld = group(match, 4);
    return result;
}

URI::uri_t URI::ipStep(const std::string& text) const {
    uri_t result;
    const std::vector<std::string> match = regexp_.exec(text, ip_);
    if (match.empty()) return result;
    result.text = group(match, 0);
    static const struct { size_t group; type_t type; } kOrder[] = {
        {2, MAC}, {4, IPV4}, {3, IPV6}, {1, NETWORK}};
    for (const auto& candidate : kOrder) {
        const std::string& host = group(match, candidate.group);
        if (!host.empty()) {
            result.host = host;
            result.type = candidate.type;
            break;
        }
    }
    return result;
}

URI::uri_t URI::parse(const std::string& text) const {
    if (text.empty()) return uri_t{};

    uri_t url = urlStep(text);
    if (url.type == URL) {
        // Without a scheme "10.0.0.0/8" is a network, not a host with a path.
        if (url.scheme.empty()) {
            uri_t ip = ipStep(text);
            if (ip.type == NETWORK) return ip;
        }
        if (url.port != 0 || !url.path.empty() || !url.password.empty() || !url.fragment.empty() ||
            !url.query.empty() || !url.scheme.empty())
            return url;
    }

    uri_t email = emailStep(text);
    if (email.type == EMAIL) return email;

    uri_t ip = ipStep(text);
    if (ip.type == MAC || ip.type == IPV4 || ip.type == IPV6 || ip.type == NETWORK) return ip;

    return uri_t{};
}

}  // namespace orvik
