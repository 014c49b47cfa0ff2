#include "runtime/URI.h"

#include <gtest/gtest.h>

namespace {

using orvik::URI;

struct Expected {
    std::string text;
    URI::type_t type;
    std::string host;
    int32_t port = 0;
    std::string scheme = "";
    std::string path = "";
    std::string tld = "";
    std::string matched = "";  // "" means the whole text
};

void expectParse(const URI& uri, const Expected& e) {
    SCOPED_TRACE("text: " + e.text);
    const URI::uri_t r = uri.parse(e.text);
    EXPECT_EQ(int(r.type), int(e.type));
    EXPECT_EQ(r.host, e.host);
    EXPECT_EQ(r.port, e.port);
    EXPECT_EQ(r.scheme, e.scheme);
    EXPECT_EQ(r.path, e.path);
    EXPECT_EQ(r.tld, e.tld);
    if (e.type != URI::NONE) {
        EXPECT_EQ(r.text, e.matched.empty() ? e.text : e.matched);
    }
}

TEST(URI, UrlWithEveryPart) {
    const URI uri;
    const URI::uri_t r = uri.parse("https://john:secret@www.example.com:8080/docs/page?x=1#top");
    EXPECT_EQ(r.type, URI::URL);
    EXPECT_EQ(r.text, "https://john:secret@www.example.com:8080/docs/page?x=1#top");
    EXPECT_EQ(r.scheme, "https");
    EXPECT_EQ(r.user, "john");
    EXPECT_EQ(r.password, "secret");
    EXPECT_EQ(r.host, "www.example.com");
    EXPECT_EQ(r.tld, "com");
    EXPECT_EQ(r.port, 8080);
    EXPECT_EQ(r.path, "/docs/page");
    EXPECT_EQ(r.query, "x=1");
    EXPECT_EQ(r.fragment, "top");
}

TEST(URI, EmailAddress) {
    const URI uri;
    const URI::uri_t r = uri.parse("write to john@example.org today");
    EXPECT_EQ(r.type, URI::EMAIL);
    EXPECT_EQ(r.text, "john@example.org");
    EXPECT_EQ(r.user, "john");
    EXPECT_EQ(r.host, "example.org");
    EXPECT_EQ(r.tld, "org");
}

TEST(URI, RecognisesEachKind) {
    const URI uri;
    const Expected cases[] = {
        {"see http://example.org/a for it", URI::URL, "example.org", 0, "http", "/a", "org", "http://example.org/a"},
        {"HTTPS://EXAMPLE.COM", URI::URL, "EXAMPLE.COM", 0, "HTTPS", "", "COM"},
        {"example.com", URI::NONE, ""},
        {"no address here", URI::NONE, ""},
        {"", URI::NONE, ""},
        {"192.168.0.1", URI::IPV4, "192.168.0.1"},
        {"at 192.168.1.1 now", URI::IPV4, "192.168.1.1", 0, "", "", "", "192.168.1.1"},
        {"10.0.0.1:8080", URI::URL, "10.0.0.1", 8080},
        {"192.168.0.0/24", URI::NETWORK, "192.168.0.0/24"},
        {"10.0.0.0/8", URI::NETWORK, "10.0.0.0/8"},
        {"10.0.0.0/255.0.0.0", URI::NETWORK, "10.0.0.0/255.0.0.0"},
        {"::1", URI::IPV6, "::1"},
        {"fe80::1", URI::IPV6, "fe80::1"},
        {"[2001:db8::1]:8080", URI::URL, "[2001:db8::1]", 8080},
        {"00:1a:2b:3c:4d:5e", URI::MAC, "00:1a:2b:3c:4d:5e"},
        {"ftp://files.example.com/pub/a.txt", URI::URL, "files.example.com", 0, "", "/pub/a.txt", "com",
         "files.example.com/pub/a.txt"},
        {"ftp://files.example.com", URI::NONE, ""},
    };
    for (const Expected& c : cases) expectParse(uri, c);
}

TEST(URI, PortOutsideRangeIsNoUrl) {
    const URI uri;
    for (const char* text : {"http://example.com:0", "http://example.com:99999", "http://example.com:99999999999"}) {
        SCOPED_TRACE(text);
        const URI::uri_t r = uri.parse(text);
        EXPECT_EQ(r.type, URI::NONE);
        EXPECT_EQ(r.port, 0);
    }
    EXPECT_EQ(uri.parse("http://example.com:65535").port, 65535);
    EXPECT_EQ(uri.parse("http://example.com:1").port, 1);
}

TEST(URI, ExtraNameCharactersAreEscapedIntoTheClasses) {
    // "]" would close the character class early if it were not escaped.
    for (const std::string extra : {"~", "]", "^-\\"}) {
        SCOPED_TRACE(extra);
        const URI uri(extra);
        const std::string text = "a@my" + extra.substr(0, 1) + "host.com";
        const URI::uri_t r = uri.parse(text);
        EXPECT_EQ(r.type, URI::EMAIL);
        EXPECT_EQ(r.host, text.substr(2));
        EXPECT_EQ(URI().parse(text).type, URI::NONE);
    }
}

TEST(URI, DomainTables) {
    const URI uri;
    EXPECT_EQ(uri.genericDomains().size(), 90u);
    EXPECT_EQ(uri.countryDomains().size(), 261u);
    EXPECT_EQ(uri.genericDomains().count("productions"), 1u);
    EXPECT_EQ(uri.countryDomains().count("\xD1\x80\xD1\x84"), 1u);  // "рф"
}

}  // namespace
