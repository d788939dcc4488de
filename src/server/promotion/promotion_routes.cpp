/*
 * Serves the list of promoted games and their pictures from the "promotion" folder of the content.
 * GameSelections reads the list, has GameInfo fill in each entry and gives picture addresses that
 * lead to the second route, where Picture sends the file. Nothing is kept between requests.
 */
#include "server/promotion/promotion_routes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace server {
namespace {

std::filesystem::path PromotionFolder(const ServerContext& context) {
  return context.options.contentFolder / "promotion";
}

// Read at every request, so that an edit of the list shows at once.
nlohmann::ordered_json ReadGames(const ServerContext& context) {
  const std::filesystem::path file = PromotionFolder(context) / "games.json";
  std::ifstream stream(file);
  // A missing or malformed list is the server's fault and not the caller's, so it is thrown as a
  // plain exception, which the context logs and answers with a 500.
  if (!stream) throw std::runtime_error("the promoted games' list is missing: " + file.string());
  nlohmann::ordered_json list = nlohmann::ordered_json::parse(stream);
  if (!list.contains("games") || !list["games"].is_array()) throw std::runtime_error(file.string() + " has no games");
  return list["games"];
}

// An absent or null member gives the fallback, but one of the wrong type makes get throw, which
// fails the whole list. Callers name T themselves because a literal such as "" would deduce a
// pointer and not a string.
template <typename T>
T Member(const nlohmann::ordered_json& game, const char* name, T fallback) {
  auto found = game.find(name);
  return found != game.end() && !found->is_null() ? found->get<T>() : fallback;
}

// One game as the client reads it; both of its pictures are the one the server serves for it.
nlohmann::ordered_json GameInfo(const nlohmann::ordered_json& game, const std::string& pictureBase) {
  // The list names a picture without its extension: "cat" becomes ".../igp/pictures/cat.png". The
  // name must consist of small letters, digits and "_", or the picture route does not match it.
  const std::string picture = pictureBase + Member<std::string>(game, "picture", "") + ".png";
  return {{"Id", Member<std::string>(game, "Id", "")},
          {"Name", Member<std::string>(game, "Name", "")},
          {"Excludes", Member<std::string>(game, "Excludes", "")},
          {"Show", Member<bool>(game, "Show", true)},
          {"Identifier", Member<std::string>(game, "Identifier", "")},
          {"IosAppId", Member<std::string>(game, "IosAppId", "")},
          {"IconUrl", picture},
          {"ImageUrl", picture},
          {"IosRankPoint", Member<double>(game, "IosRankPoint", 0)},
          {"AndroidRankPoint", Member<double>(game, "AndroidRankPoint", 0)},
          {"PolicyLink", Member<std::string>(game, "PolicyLink", "")}};
}

void GameSelections(const ServerContext& context, httplib::Response& response) {
  // Built at each request from the public address, so that the clients get absolute links.
  const std::string pictureBase = context.PublicUrl() + "/igp/pictures/";
  nlohmann::ordered_json data = nlohmann::ordered_json::array();
  for (const nlohmann::ordered_json& game : ReadGames(context)) data.push_back(GameInfo(game, pictureBase));
  ReplyJson(response, {{"result", 0}, {"data", std::move(data)}});
}

// The pattern lets only plain names through, so a picture is always a file of the pictures' folder.
void Picture(const ServerContext& context, const httplib::Request& request, httplib::Response& response) {
  // The match leaves out the extension, so it is added again here.
  const std::filesystem::path file = PromotionFolder(context) / "pictures" / (request.matches[1].str() + ".png");
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw RequestError(404, error_code::kNotFound, "no such picture");
  // The whole file is read into memory; binary mode keeps its bytes unchanged.
  std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  response.set_content(std::move(bytes), "image/png");
}

}  // namespace

void RegisterPromotionRoutes(ServerContext& context) {
  context.Get("/igp/game-selections",
              [&context](const httplib::Request&, httplib::Response& response) { GameSelections(context, response); });
  // In the raw string "\." stands for a real dot, so nothing but ".png" ends the path.
  context.Get(R"(/igp/pictures/([a-z0-9_]+)\.png)",
              [&context](const httplib::Request& request, httplib::Response& response) {
                Picture(context, request, response);
              });
}

}  // namespace server
