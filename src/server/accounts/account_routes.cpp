/*
 * Serves the account endpoints under /auth: anonymous and email sign-in, address verification,
 * password reset and change, profile and sign-out. Each handler reads the request, works on the
 * shared AccountStore and replies with JSON, or with an HTML page where a mailed link is opened in
 * a browser. Refusals in the JSON handlers are thrown as RequestError with a status and an error
 * code. Handlers that write several things together do so in one transaction and reply only after
 * its commit.
 */
#include "server/accounts/account_routes.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>

#include "server/accounts/account_store.h"
#include "server/accounts/caller.h"
#include "server/accounts/email_account.h"
#include "server/accounts/mail.h"
#include "server/accounts/passwords.h"
#include "server/accounts/provider_routes.h"
#include "server/json_fields.h"

namespace server {
namespace {

// One hour: a link issued at second 10000 runs out at 13600.
constexpr std::int64_t kResetLinkSeconds = 3600;
// A password change needs a sign-in or a reauthentication this recent.
constexpr std::int64_t kRecentSignInSeconds = 300;
// ConfirmReset compares this with size(), so it counts bytes, not letters.
constexpr std::size_t kMaxPasswordLength = 1024;

void ReplyHtml(httplib::Response& response, const std::string& html, int status = 200) {
  response.status = status;
  response.set_content(html, "text/html; charset=utf-8");
}

// The hidden field carries the code on to the confirming POST. Both arguments are escaped because
// the code comes straight from the request. The minlength only guides the browser; ConfirmReset
// checks the length again.
std::string ResetForm(const std::string& code, const std::string& note) {
  return HtmlPage("Choose a new password",
                  (note.empty() ? "" : "<p>" + EscapeHtml(note) + "</p>\n") +
                      "<form method=\"post\" action=\"/auth/reset/confirm\">\n"
                      "<input type=\"hidden\" name=\"code\" value=\"" +
                      EscapeHtml(code) +
                      "\">\n<p><label>New password <input type=\"password\" name=\"password\" minlength=\"6\" "
                      "required></label></p>\n<p><button type=\"submit\">Save</button></p>\n</form>");
}

// Verify, ResetPage and ConfirmReset share this page for a code the store does not accept,
// whatever the reason.
const std::string kExpiredPage =
    HtmlPage("This link does not work", "<p>It has expired or was used already. Ask the game for a new one.</p>");

// Objects of this class must be owned by a shared_ptr before Register runs, since shared_from_this
// throws otherwise. The context is held by reference and has to outlive the handlers.
class AccountRoutes : public std::enable_shared_from_this<AccountRoutes> {
 public:
  AccountRoutes(ServerContext& context, std::shared_ptr<AccountStore> store)
      : context_(context), store_(std::move(store)) {}

  void Register() {
    Post("/auth/anonymous", &AccountRoutes::SignInAnonymously);
    Post("/auth/signup", &AccountRoutes::SignUp);
    Post("/auth/signin", &AccountRoutes::SignInWithEmail);
    Get("/auth/user", &AccountRoutes::User);
    Post("/auth/verification", &AccountRoutes::SendVerification);
    Get("/auth/verify", &AccountRoutes::Verify);
    Post("/auth/reset", &AccountRoutes::SendReset);
    Get("/auth/reset", &AccountRoutes::ResetPage);
    Post("/auth/reset/confirm", &AccountRoutes::ConfirmReset);
    Post("/auth/reauthenticate", &AccountRoutes::Reauthenticate);
    Post("/auth/password", &AccountRoutes::ChangePassword);
    Post("/auth/profile", &AccountRoutes::UpdateProfile);
    Get("/auth/providers", &AccountRoutes::Providers);
    Post("/auth/signout", &AccountRoutes::SignOut);
  }

 private:
  using Method = void (AccountRoutes::*)(const httplib::Request&, httplib::Response&);
  void Get(const char* path, Method method) { context_.Get(path, Bound(method)); }
  void Post(const char* path, Method method) { context_.Post(path, Bound(method)); }
  // Turns a member function into the plain callable that the context takes, so that handlers can
  // be listed by name in Register.
  ServerContext::Handler Bound(Method method) {
    // The handlers keep the routes alive as long as the server.
    return [self = shared_from_this(), method](const httplib::Request& request, httplib::Response& response) {
      ((*self).*method)(request, response);
    };
  }

  std::int64_t Now() const { return context_.clock.UnixSeconds(); }
  // Reads the account from the store on each call, so a handler that has just written gets the new
  // values.
  Account CallerAccount(const Caller& caller) { return store_->Require(caller.userId); }

  void SignInAnonymously(const httplib::Request&, httplib::Response& response) {
    // Account and session belong to one transaction, so a failed sign-in does not leave an account
    // nobody can reach.
    Database::Transaction write(context_.db);
    nlohmann::ordered_json reply = store_->SignIn(store_->Create(true), Now());
    write.Commit();
    ReplyJson(response, reply);
  }

  void SignUp(const httplib::Request& request, httplib::Response& response) {
    nlohmann::ordered_json body = ParseJsonBody(request);
    std::string email = NormalizeEmail(RequiredText(body, "email"));
    std::string password = RequiredText(body, "password", kMaxPasswordLength);
    CheckPassword(password);
    if (store_->FindByEmail(email)) {
      throw RequestError(409, error_code::kEmailAlreadyInUse, "the address has an account already");
    }
    // Hashing is done before the transaction opens, which keeps that work out of the time the
    // write takes.
    std::string hash = HashPassword(password, context_.options.lightPasswordHashing);
    Database::Transaction write(context_.db);
    Account account = store_->Create(false);
    store_->SetEmailPassword(account.id, email, hash);
    // The copy from Create predates the address, which the mail and the reply need, so the account
    // is read again.
    account = store_->Require(account.id);
    // The mail comes before the commit: if it throws, the new account is not committed and the
    // address stays free for another try.
    SendVerificationMail(context_, *store_, account);
    nlohmann::ordered_json reply = store_->SignIn(account, Now());
    write.Commit();
    ReplyJson(response, reply);
  }

  void SignInWithEmail(const httplib::Request& request, httplib::Response& response) {
    nlohmann::ordered_json body = ParseJsonBody(request);
    std::string email = NormalizeEmail(RequiredText(body, "email"));
    std::string password = RequiredText(body, "password", kMaxPasswordLength);
    std::optional<Account> account = store_->FindByEmail(email);
    if (!account) throw RequestError(404, error_code::kUserNotFound, "no account has this address");
    if (!PasswordMatches(account->passwordHash, password)) {
      throw RequestError(401, error_code::kWrongPassword, "the password is wrong");
    }
    ReplyJson(response, store_->SignIn(*account, Now()));
  }

  void User(const httplib::Request& request, httplib::Response& response) {
    Account account = CallerAccount(RequireCaller(context_, request));
    ReplyJson(response, {{"user", store_->UserJson(account)}});
  }

  void SendVerification(const httplib::Request& request, httplib::Response& response) {
    Account account = CallerAccount(RequireCaller(context_, request));
    if (account.email.empty()) throw RequestError(400, error_code::kInvalidArgument, "the account has no address");
    SendVerificationMail(context_, *store_, account);
    ReplyJson(response, nlohmann::ordered_json::object());
  }

  void Verify(const httplib::Request& request, httplib::Response& response) {
    // Redeeming uses the code up, so opening the same link again leads to the expired page.
    std::optional<std::string> userId = store_->RedeemCode("verify", request.get_param_value("code"), Now());
    if (!userId) return ReplyHtml(response, kExpiredPage, 400);
    store_->SetEmailVerified(*userId);
    ReplyHtml(response, HtmlPage("Your address is verified", "<p>You can sign in to the game now.</p>"));
  }

  void SendReset(const httplib::Request& request, httplib::Response& response) {
    std::string email = NormalizeEmail(RequiredText(ParseJsonBody(request), "email"));
    std::optional<Account> account = store_->FindByEmail(email);
    if (!account) throw RequestError(404, error_code::kUserNotFound, "no account has this address");
    Database::Transaction write(context_.db);
    // The word "reset" is the code's purpose and must match the one that ResetPage and
    // ConfirmReset pass. Issuing and mailing share the transaction, so a mail that throws leaves
    // no code behind.
    std::string code = store_->IssueCode("reset", account->id, Now() + kResetLinkSeconds);
    WriteMail(context_, account->email, "Reset your Tile Basket password",
              "Open this link to choose a new password:", context_.PublicUrl() + "/auth/reset?code=" + code);
    write.Commit();
    ReplyJson(response, nlohmann::ordered_json::object());
  }

  void ResetPage(const httplib::Request& request, httplib::Response& response) {
    std::string code = request.get_param_value("code");
    // This only looks at the code and does not redeem it, because the form still has to send it
    // back.
    if (!store_->CodeIsValid("reset", code, Now())) return ReplyHtml(response, kExpiredPage, 400);
    ReplyHtml(response, ResetForm(code, ""));
  }

  // The form's answer: the new password replaces the old one, and every session of the account ends.
  void ConfirmReset(const httplib::Request& request, httplib::Response& response) {
    // The library puts the fields of a posted form among the request's parameters, so they are
    // read like those of a query.
    std::string code = request.get_param_value("code");
    std::string password = request.get_param_value("password");
    // A dead code is turned away before any hashing is done.
    if (!store_->CodeIsValid("reset", code, Now())) return ReplyHtml(response, kExpiredPage, 400);
    // Lengths 6 and 1024 pass, 5 and 1025 do not. The code is still unredeemed here, so the form
    // can be shown again with it.
    if (password.size() < 6 || password.size() > kMaxPasswordLength) {
      return ReplyHtml(response, ResetForm(code, "The password needs 6 to 1024 characters."), 400);
    }
    std::string hash = HashPassword(password, context_.options.lightPasswordHashing);
    Database::Transaction write(context_.db);
    // The code is spent in the same transaction that stores the password, so a failure in between
    // does not cost the user the link.
    std::optional<std::string> userId = store_->RedeemCode("reset", code, Now());
    store_->SetPasswordHash(*userId, hash);
    // The mail reached its owner, so the address is proven too.
    store_->SetEmailVerified(*userId);
    store_->CloseAllSessions(*userId);
    write.Commit();
    ReplyHtml(response, HtmlPage("Your password is changed", "<p>Sign in to the game with the new one.</p>"));
  }

  // Renews the sign-in time of the calling session alone, which lets a ChangePassword that was
  // refused as too late go through without a new session.
  void Reauthenticate(const httplib::Request& request, httplib::Response& response) {
    Caller caller = RequireCaller(context_, request);
    std::string password = RequiredText(ParseJsonBody(request), "password", kMaxPasswordLength);
    if (!PasswordMatches(CallerAccount(caller).passwordHash, password)) {
      throw RequestError(401, error_code::kWrongPassword, "the password is wrong");
    }
    store_->MarkSessionSignedIn(caller.sessionHash, Now());
    ReplyJson(response, nlohmann::ordered_json::object());
  }

  void ChangePassword(const httplib::Request& request, httplib::Response& response) {
    Caller caller = RequireCaller(context_, request);
    std::string password = RequiredText(ParseJsonBody(request), "password", kMaxPasswordLength);
    Account account = CallerAccount(caller);
    // An account without an address has no email sign-in for a password to serve.
    if (account.email.empty()) throw RequestError(400, error_code::kInvalidArgument, "the account has no address");
    CheckPassword(password);
    // Exactly 300 seconds still passes: a session signed in at 1000 may change the password at
    // 1300 but not at 1301.
    if (Now() - caller.signedInAt > kRecentSignInSeconds) {
      throw RequestError(403, error_code::kRequiresRecentLogin, "sign in again first");
    }
    store_->SetPasswordHash(account.id, HashPassword(password, context_.options.lightPasswordHashing));
    ReplyJson(response, nlohmann::ordered_json::object());
  }

  void UpdateProfile(const httplib::Request& request, httplib::Response& response) {
    Caller caller = RequireCaller(context_, request);
    nlohmann::ordered_json body = ParseJsonBody(request);
    std::string displayName = OptionalText(body, "displayName", 256);
    std::string photoUrl = OptionalText(body, "photoUrl", 2048);
    store_->SetProfile(caller.userId, displayName, photoUrl);
    // The reply is built from the account as stored after the write, not from the request.
    ReplyJson(response, {{"user", store_->UserJson(CallerAccount(caller))}});
  }

  void Providers(const httplib::Request& request, httplib::Response& response) {
    Caller caller = RequireCaller(context_, request);
    // Normalized the same way as in SignUp, so that the comparison is with the stored form of the
    // address.
    std::string email = NormalizeEmail(RequiredParam(request, "email"));
    if (CallerAccount(caller).email != email) {
      throw RequestError(403, error_code::kPermissionDenied, "only the account's own address can be asked");
    }
    ReplyJson(response, {{"providers", store_->ProviderIds(caller.userId)}});
  }

  void SignOut(const httplib::Request& request, httplib::Response& response) {
    // Ends the calling session only; the account's other sessions go on.
    store_->CloseSession(RequireCaller(context_, request).sessionHash);
    ReplyJson(response, nlohmann::ordered_json::object());
  }

  ServerContext& context_;
  std::shared_ptr<AccountStore> store_;
};

}  // namespace

void RegisterAccountRoutes(ServerContext& context) {
  // Both sets of routes work on this one store. The local pointers end with this function, and the
  // registered handlers keep the objects alive.
  auto store = std::make_shared<AccountStore>(context.db);
  std::make_shared<AccountRoutes>(context, store)->Register();
  RegisterProviderRoutes(context, store);
}

}  // namespace server
