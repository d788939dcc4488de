#include "server/accounts/provider_routes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string_view>

#include "server/accounts/caller.h"
#include "server/accounts/email_account.h"
#include "server/accounts/passwords.h"
#include "server/accounts/provider_codes.h"
#include "server/json_fields.h"
#include "server/secrets.h"

namespace server {
namespace {

constexpr std::array<std::string_view, 4> kProviders = {"google.com", "playgames.google.com", "gc.apple.com",
                                                        "apple.com"};
constexpr std::int64_t kIdTokenSeconds = 600;
constexpr std::int64_t kAuthorizationCodeSeconds = 600;

std::string KnownProvider(const std::string& providerId) {
  if (std::find(kProviders.begin(), kProviders.end(), providerId) == kProviders.end()) {
    throw RequestError(400, error_code::kInvalidArgument, "not a provider of this server");
  }
  return providerId;
}

struct ProviderAccount {
  std::string subject;
  std::string displayName;
  std::string photoUrl;
};

class ProviderRoutes {
 public:
  ProviderRoutes(ServerContext& context, std::shared_ptr<AccountStore> store)
      : context_(context), store_(std::move(store)) {
    context_.db.Execute(
        "CREATE TABLE IF NOT EXISTS provider_accounts (provider_id TEXT NOT NULL, account TEXT NOT NULL, "
        "secret_hash TEXT NOT NULL, display_name TEXT NOT NULL, photo_url TEXT NOT NULL, "
        "PRIMARY KEY (provider_id, account))");
    CreateProviderCodeTable(context_.db);
  }

  // The stand-in provider: the first call for an account registers its secret, later ones must present it.
  void Token(const httplib::Request& request, httplib::Response& response) {
    std::string providerId = KnownProvider(request.matches[1]);
    nlohmann::ordered_json body = ParseJsonBody(request);
    std::string account = RequiredText(body, "account", 256);
    std::string secret = RequiredText(body, "secret", 256);
    if (account.empty() || secret.size() < 8) {
      throw RequestError(400, error_code::kInvalidArgument, "give an account and a secret of 8 characters or more");
    }
    std::string displayName = OptionalText(body, "displayName", 256);
    std::string photoUrl = OptionalText(body, "photoUrl", 2048);
    Database::Transaction write(context_.db);
    Statement read =
        context_.db.Prepare("SELECT secret_hash FROM provider_accounts WHERE provider_id = ? AND account = ?");
    read.BindAll(providerId, account);
    if (!read.Step()) {
      context_.db
          .Prepare(
              "INSERT INTO provider_accounts (provider_id, account, secret_hash, display_name, photo_url) "
              "VALUES (?, ?, ?, ?, ?)")
          .BindAll(providerId, account, HashSecret(secret), displayName, photoUrl)
          .Run();
    } else if (read.Text(0) != HashSecret(secret)) {
      throw RequestError(401, error_code::kInvalidCredential, "the secret is wrong");
    } else if (!displayName.empty() || !photoUrl.empty()) {
      context_.db
          .Prepare("UPDATE provider_accounts SET display_name = ?, photo_url = ? WHERE provider_id = ? AND account = ?")
          .BindAll(displayName, photoUrl, providerId, account)
          .Run();
    }
    std::int64_t now = context_.clock.UnixSeconds();
    nlohmann::ordered_json reply = {{"idToken", IssueProviderCode(context_.db, provider_code::kIdToken, providerId,
                                                                  account, now + kIdTokenSeconds)}};
    if (providerId == "apple.com") {
      reply["authorizationCode"] = IssueProviderCode(context_.db, provider_code::kAuthorization, providerId, account,
                                                     now + kAuthorizationCodeSeconds);
    }
    write.Commit();
    ReplyJson(response, reply);
  }

  void SignIn(const httplib::Request& request, httplib::Response& response) {
    nlohmann::ordered_json body = ParseJsonBody(request);
    std::string providerId = KnownProvider(RequiredText(body, "providerId"));
    Database::Transaction write(context_.db);
    ProviderAccount account = RedeemIdToken(providerId, RequiredText(body, "idToken"));
    std::optional<std::string> userId = store_->FindByProvider(providerId, account.subject);
    if (!userId) {
      userId = store_->Create(false).id;
      store_->AddProvider(*userId, providerId, account.subject, account.displayName, account.photoUrl);
    }
    nlohmann::ordered_json reply = store_->SignIn(store_->Require(*userId), context_.clock.UnixSeconds());
    write.Commit();
    ReplyJson(response, reply);
  }

  // Adds a provider, or an address and password, to the signed-in account.
  void Link(const httplib::Request& request, httplib::Response& response) {
    Caller caller = RequireCaller(context_, request);
    nlohmann::ordered_json body = ParseJsonBody(request);
    std::string providerId = RequiredText(body, "providerId");
    if (providerId == "password") {
      LinkPassword(caller, body);
    } else {
      KnownProvider(providerId);
      Database::Transaction write(context_.db);
      ProviderAccount account = RedeemIdToken(providerId, RequiredText(body, "idToken"));
      if (store_->FindByProvider(providerId, account.subject) || store_->HasProvider(caller.userId, providerId)) {
        throw RequestError(409, error_code::kProviderAlreadyLinked, "the credential is linked already");
      }
      store_->AddProvider(caller.userId, providerId, account.subject, account.displayName, account.photoUrl);
      write.Commit();
    }
    ReplyJson(response, {{"user", store_->UserJson(store_->Require(caller.userId))}});
  }

 private:
  ProviderAccount RedeemIdToken(const std::string& providerId, const std::string& idToken) {
    std::optional<std::string> subject =
        RedeemProviderCode(context_.db, provider_code::kIdToken, providerId, idToken, context_.clock.UnixSeconds());
    if (!subject) throw RequestError(401, error_code::kInvalidCredential, "the credential is not valid");
    Statement read = context_.db.Prepare(
        "SELECT display_name, photo_url FROM provider_accounts WHERE provider_id = ? AND account = ?");
    read.BindAll(providerId, *subject);
    ProviderAccount account{*subject, "", ""};
    if (read.Step()) {
      account.displayName = read.Text(0);
      account.photoUrl = read.Text(1);
    }
    return account;
  }

  void LinkPassword(const Caller& caller, const nlohmann::ordered_json& body) {
    std::string email = NormalizeEmail(RequiredText(body, "email"));
    std::string password = RequiredText(body, "password", 1024);
    CheckPassword(password);
    if (store_->HasProvider(caller.userId, "password")) {
      throw RequestError(409, error_code::kProviderAlreadyLinked, "the account has a password already");
    }
    if (store_->FindByEmail(email)) {
      throw RequestError(409, error_code::kEmailAlreadyInUse, "the address has an account already");
    }
    std::string hash = HashPassword(password, context_.options.lightPasswordHashing);
    Database::Transaction write(context_.db);
    store_->SetEmailPassword(caller.userId, email, hash);
    SendVerificationMail(context_, *store_, store_->Require(caller.userId));
    write.Commit();
  }

  ServerContext& context_;
  std::shared_ptr<AccountStore> store_;
};

}  // namespace

void RegisterProviderRoutes(ServerContext& context, std::shared_ptr<AccountStore> store) {
  auto routes = std::make_shared<ProviderRoutes>(context, std::move(store));
  context.Post(
      R"(/providers/([A-Za-z0-9.\-]+)/token)",
      [routes](const httplib::Request& request, httplib::Response& response) { routes->Token(request, response); });
  context.Post("/auth/signin/provider", [routes](const httplib::Request& request, httplib::Response& response) {
    routes->SignIn(request, response);
  });
  context.Post("/auth/link", [routes](const httplib::Request& request, httplib::Response& response) {
    routes->Link(request, response);
  });
}

}  // namespace server
