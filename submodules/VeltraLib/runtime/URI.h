#pragma once

// Recognises the kind of network address a text holds (URL, e-mail, IPv4,
// IPv6, network with mask, MAC) and splits it into its parts.

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "runtime/RegExp.h"

namespace orvik {

class URI {
public:
    enum type_t : uint8_t {
        MAC = 0,      // six pairs of hex digits separated by ":"
        URL = 1,
        IPV4 = 2,
        IPV6 = 3,
        NONE = 4,     // nothing recognised
        EMAIL = 5,
        WRONG = 6,    // the URL step found no URL, or a port outside 1..65535
        NETWORK = 7,  // address with a mask ("/" and a dotted mask or prefix)
    };

    struct uri_t {
        type_t type = NONE;
        int32_t port = 0;
        std::string text;  // the matched part of the input
        std::string host;
        std::string path;
        std::string user;
        std::string password;
        std::string fragment;
        std::string tld;   // last label of the host name
        std::string query;
        std::string scheme;
    };

    // `extraNameChars` are accepted in host, user and path names besides
    // word characters and "-".
    explicit URI(const std::string& extraNameChars = std::string());
    URI(const URI&) = delete;
    URI& operator=(const URI&) = delete;

    uri_t parse(const std::string& text) const;

    // Known top-level domains; parsing does not consult them.
    const std::set<std::string>& genericDomains() const { return generic_; }
    const std::set<std::string>& countryDomains() const { return country_; }

private:
    uri_t urlStep(const std::string& text) const;
    uri_t emailStep(const std::string& text) const;
    uri_t ipStep(const std::string& text) const;

    std::string extra_;
    mutable RegExp regexp_;  // matching serialises on its own lock
    std::shared_ptr<RegExp::Expression> ip_;
    std::shared_ptr<RegExp::Expression> url_;
    std::shared_ptr<RegExp::Expression> email_;
    std::set<std::string> generic_;
    std::set<std::string> country_;
};

}  // namespace orvik
