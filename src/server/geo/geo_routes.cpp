/*
 * Guesses a caller's country from the address alone, by comparing it with two constant tables of
 * IPv4 ranges. GuessCountry first reduces the address to a number, then tries the local table
 * before the known one; an address that fits neither ends as "ZZ". Both routes answer from that
 * one guess for the connection's remote address: /get/geo gives the matched range and the code,
 * /geo a fuller object with a country name. Nothing is kept between requests.
 */
#include "server/geo/geo_routes.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstring>
#include <optional>
#include <span>

namespace server {
namespace {

// Both ends belong to the range and are in host byte order, so plain integer comparison finds a
// match. For kLocalRanges the country is not read: GuessCountry answers localCountry on a hit
// there.
struct Range {
  std::uint32_t first;
  std::uint32_t last;
  const char* country;
};

// The first part is the highest byte: Ip(10, 0, 0, 0) is 10 << 24 = 167772160. Each part must be 0
// to 255, or it would spill into its neighbour.
constexpr std::uint32_t Ip(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return a << 24 | b << 16 | c << 8 | d;
}

// The loopback, private and link-local networks: the server's own country.
constexpr std::array<Range, 5> kLocalRanges = {{
    {Ip(127, 0, 0, 0), Ip(127, 255, 255, 255), ""},
    {Ip(10, 0, 0, 0), Ip(10, 255, 255, 255), ""},
    {Ip(172, 16, 0, 0), Ip(172, 31, 255, 255), ""},
    {Ip(192, 168, 0, 0), Ip(192, 168, 255, 255), ""},
    {Ip(169, 254, 0, 0), Ip(169, 254, 255, 255), ""},
}};

// The small table of known ranges: the three documentation networks, so that tests and demonstrations have
// addresses abroad.
constexpr std::array<Range, 3> kKnownRanges = {{
    {Ip(192, 0, 2, 0), Ip(192, 0, 2, 255), "GB"},
    {Ip(198, 51, 100, 0), Ip(198, 51, 100, 255), "FR"},
    {Ip(203, 0, 113, 0), Ip(203, 0, 113, 255), "JP"},
}};

std::optional<std::uint32_t> Ipv4(const std::string& address) {
  in_addr parsed{};
  if (inet_pton(AF_INET, address.c_str(), &parsed) == 1) return ntohl(parsed.s_addr);
  in6_addr parsed6{};
  if (inet_pton(AF_INET6, address.c_str(), &parsed6) != 1) return std::nullopt;
  static constexpr unsigned char kMappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
  if (std::memcmp(parsed6.s6_addr, kMappedPrefix, sizeof kMappedPrefix) != 0) return std::nullopt;
  std::uint32_t value;
  // The last four bytes are the IPv4 address in network order; ntohl makes them comparable with
  // the tables.
  std::memcpy(&value, parsed6.s6_addr + 12, 4);
  return ntohl(value);
}

// ::1, fc00::/7 and fe80::/10.
bool IsLocalIpv6(const std::string& address) {
  in6_addr parsed{};
  if (inet_pton(AF_INET6, address.c_str(), &parsed) != 1) return false;
  const unsigned char* b = parsed.s6_addr;
  bool loopback = std::memcmp(&parsed, &in6addr_loopback, sizeof parsed) == 0;
  // The masks keep just the prefix bits: 0xfe the top seven, so fc and fd both pass; 0xc0 the top
  // two of the second byte, so fe80 up to febf pass.
  return loopback || (b[0] & 0xfe) == 0xfc || (b[0] == 0xfe && (b[1] & 0xc0) == 0x80);
}

// The result points into the table passed in, so that table must outlive its use; null means no
// match.
const Range* FindRange(std::span<const Range> ranges, std::uint32_t ip) {
  for (const Range& range : ranges) {
    if (ip >= range.first && ip <= range.last) return &range;
  }
  return nullptr;
}

// Null for a code outside the table, compared exactly and by case. localCountry comes from the
// options and may be such a code, so /geo then shows the code in place of a name.
const char* CountryName(const std::string& code) {
  static constexpr std::array<std::pair<const char*, const char*>, 8> kNames = {{{"US", "United States"},
                                                                                 {"GB", "United Kingdom"},
                                                                                 {"FR", "France"},
                                                                                 {"JP", "Japan"},
                                                                                 {"DE", "Germany"},
                                                                                 {"ES", "Spain"},
                                                                                 {"VN", "Vietnam"},
                                                                                 {"ZZ", "Unknown"}}};
  for (const auto& [known, name] : kNames) {
    if (code == known) return name;
  }
  return nullptr;
}

}  // namespace

GeoGuess GuessCountry(const std::string& address, const std::string& localCountry) {
  std::optional<std::uint32_t> ip = Ipv4(address);
  // Without an IPv4 number there is no range to report: a local IPv6 address still gets
  // localCountry, while other IPv6 addresses and unreadable text get "ZZ".
  if (!ip) return {IsLocalIpv6(address) ? localCountry : "ZZ", {}};
  if (const Range* local = FindRange(kLocalRanges, *ip)) return {localCountry, {local->first, local->last}};
  if (const Range* known = FindRange(kKnownRanges, *ip)) return {known->country, {known->first, known->last}};
  return {"ZZ", {}};
}

// The handlers capture the context by reference, so it must outlive them.
void RegisterGeoRoutes(ServerContext& context) {
  context.Get("/get/geo", [&context](const httplib::Request& request, httplib::Response& response) {
    GeoGuess guess = GuessCountry(request.remote_addr, context.options.localCountry);
    ReplyJson(response, {{"range", guess.range}, {"country", guess.country}});
  });
  // The thirteen text fields of a country answer; only the country is known here, the rest stays empty.
  context.Get("/geo", [&context](const httplib::Request& request, httplib::Response& response) {
    std::string code = GuessCountry(request.remote_addr, context.options.localCountry).country;
    const char* name = CountryName(code);
    // An ordered_json keeps members in the order they are added, so the reply's field order is the
    // order of these statements.
    nlohmann::ordered_json answer = {{"status", "success"}, {"country", name ? name : code}, {"countryCode", code}};
    for (const char* field : {"region", "regionName", "city", "zip", "lat", "lon", "timezone", "isp", "org"}) {
      answer[field] = "";
    }
    answer["query"] = request.remote_addr;
    ReplyJson(response, answer);
  });
}

}  // namespace server
