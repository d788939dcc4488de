/*
 * Runs the account operations as requests over one server connection and keeps the stored session
 * in step with the answers. Requests go through Call, which turns server errors into AuthError;
 * only sign-out sends directly. An answer with a token is taken in by SignedIn, one with just a
 * changed record by Changed. Both store first and raise userChanged last, so a handler that asks
 * CurrentUser, which reads the session and sends nothing, finds the new state.
 */
#include "services/backend/http/http_account_backend.h"

#include "engine/net/url_encoding.h"
#include "services/backend/http/user_record.h"
#include "services/identity/provider_tokens.h"

namespace services::http {

// The coroutines below hold this by shared_ptr, so a request still under way keeps its connection,
// session and event alive even when the backend object is gone.
struct HttpAccountBackend::Shared {
  std::shared_ptr<ServerConnection> connection;
  std::shared_ptr<SessionFile> session;
  std::shared_ptr<ProviderTokens> providerTokens;
  engine::Event<> userChanged;
};

namespace {

using Shared = HttpAccountBackend::Shared;
using engine::HttpMethod;

engine::Value Object(std::initializer_list<std::pair<const char*, std::string>> members) {
  engine::Value object = engine::Value::MakeObject();
  for (const auto& [key, value] : members) object[key] = value;
  return object;
}

// Tokens the provider did not give go out as empty strings, not as missing members. The address
// and password are not carried, so password credentials need another body.
engine::Value CredentialBody(const Credential& credential) {
  return Object({{"providerId", credential.providerId},
                 {"idToken", credential.idToken},
                 {"accessToken", credential.accessToken},
                 {"rawNonce", credential.rawNonce}});
}

// The account operations fail with the account backend's own error.
engine::Task<engine::Value> Call(std::shared_ptr<Shared> shared, HttpMethod method, std::string path,
                                 std::optional<engine::Value> body = std::nullopt) {
  try {
    co_return co_await shared->connection->Send(method, std::move(path), std::move(body));
  } catch (const ServerError& error) {
    // Only the not-found code is translated; every other number passes through unchanged, so
    // callers compare it with AuthErrorCode values.
    throw AuthError(error.code == ServerError::kNotFound ? static_cast<int>(AuthErrorCode::UserNotFound) : error.code,
                    error.what());
  }
}

// A sign-in's answer: the new token and its user, kept and announced.
BackendUser SignedIn(Shared& shared, const engine::Value& reply) {
  const engine::Value* token = reply.Find("token");
  const engine::Value* record = reply.Find("user");
  // Checked before anything is stored, so an answer without a usable token or user leaves the
  // current session as it was.
  if (!token || !token->IsString() || token->AsString().empty() || !record) {
    throw AuthError(static_cast<int>(AuthErrorCode::Internal), "the server's sign-in answer has no token");
  }
  BackendUser user = UserFromRecord(*record);
  // The connection gets the token for later requests and the session keeps token and user
  // together; both must be done before the event, as its handlers may read the user or send
  // requests at once.
  shared.connection->SetToken(token->AsString());
  shared.session->Keep(token->AsString(), user);
  shared.userChanged.Raise();
  return user;
}

// An answer with the signed-in user's changed record.
BackendUser Changed(Shared& shared, const engine::Value& reply) {
  const engine::Value* record = reply.Find("user");
  if (!record) throw AuthError(static_cast<int>(AuthErrorCode::Internal), "the server's answer has no user");
  BackendUser user = UserFromRecord(*record);
  // Only the record is replaced; the token in the connection and in the session stays in use.
  shared.session->KeepUser(user);
  shared.userChanged.Raise();
  return user;
}

// Judged by the stored user alone, without asking the server. The callers are coroutines, so the
// failure reaches their caller through the task.
void RequireSignedIn(const Shared& shared) {
  if (!shared.session->User()) throw AuthError(static_cast<int>(AuthErrorCode::NotSignedIn), "nobody is signed in");
}

// The parameters are taken by value because the coroutine outlives the call that starts it; a
// reference to a caller's temporary would be gone by the time the answer comes.
engine::Task<BackendUser> SignInAt(std::shared_ptr<Shared> shared, std::string path, engine::Value body) {
  engine::Value reply = co_await Call(shared, HttpMethod::Post, std::move(path), std::move(body));
  co_return SignedIn(*shared, reply);
}

// Fits a sign-in to the interface's optional result. This backend never answers none: there is a
// user, or the task fails.
engine::Task<std::optional<BackendUser>> Optional(engine::Task<BackendUser> signIn) { co_return co_await signIn; }

// Drops the answer but not the failure, which still reaches whoever awaits the task.
template <typename T>
engine::Task<> Discard(engine::Task<T> call) {
  co_await call;
}

// A sign-out the server may not hear: the device has forgotten the token either way.
engine::Task<> TellSignedOut(engine::Task<engine::Value> call) {
  try {
    // This task comes straight from Send, not from Call, so its failure is a ServerError. It is
    // swallowed because nobody awaits the sign-out.
    co_await call;
  } catch (const ServerError&) {
  }
}

// For operations whose answer holds nothing to store: the reply is ignored, the session stays as
// it is and no userChanged is raised.
engine::Task<> SignedInCall(std::shared_ptr<Shared> shared, std::string path, engine::Value body) {
  RequireSignedIn(*shared);
  co_await Call(shared, HttpMethod::Post, std::move(path), std::move(body));
}

// The sign-in check runs before the request, so with no user nothing is sent. The reply must hold
// the whole user record, as it replaces the stored one.
engine::Task<BackendUser> ChangeUser(std::shared_ptr<Shared> shared, std::string path, engine::Value body) {
  RequireSignedIn(*shared);
  engine::Value reply = co_await Call(shared, HttpMethod::Post, std::move(path), std::move(body));
  co_return Changed(*shared, reply);
}

engine::Task<std::optional<BackendUser>> Link(std::shared_ptr<Shared> shared, Credential credential) {
  // A password link sends the address and password, which CredentialBody leaves out; the other
  // providers send their tokens.
  engine::Value body =
      credential.providerId == kPasswordProvider
          ? Object({{"providerId", kPasswordProvider}, {"email", credential.email}, {"password", credential.password}})
          : CredentialBody(credential);
  co_return co_await ChangeUser(shared, "/auth/link", std::move(body));
}

engine::Task<std::vector<std::string>> Providers(std::shared_ptr<Shared> shared, std::string email) {
  RequireSignedIn(*shared);
  // The address becomes part of a query string, where a raw plus sign or ampersand would change
  // its meaning.
  engine::Value reply = co_await Call(shared, HttpMethod::Get, "/auth/providers?email=" + engine::PercentEncode(email));
  std::vector<std::string> providers;
  // A missing or malformed list gives an empty result rather than a failure, and entries that are
  // not strings are skipped.
  if (const engine::Value* list = reply.Find("providers"); list && list->IsArray()) {
    for (const engine::Value& entry : list->AsArray()) {
      if (entry.IsString()) providers.push_back(entry.AsString());
    }
  }
  co_return providers;
}

engine::Task<Credential> GameServices(std::shared_ptr<Shared> shared, std::string playerId) {
  // The token comes from the provider token source, not from the account server. Nobody is signed
  // in here: the caller passes the credential on to a sign-in or a link.
  std::string idToken = co_await shared->providerTokens->IdToken(kGameCenterProvider, playerId);
  co_return Credential::Provider(kGameCenterProvider, std::move(idToken));
}

engine::Task<> Refresh(std::shared_ptr<Shared> shared) {
  // With no stored user there is nothing to refresh, so the task ends without a request or an
  // event.
  if (!shared->session->User()) co_return;
  try {
    engine::Value reply = co_await Call(shared, HttpMethod::Get, "/auth/user");
    Changed(*shared, reply);
  } catch (const AuthError& error) {
    // Only the server's word that the session is not valid ends it here. Other failures, such as a
    // lost network, go to the caller and leave the stored user signed in.
    if (error.code != static_cast<int>(AuthErrorCode::NotSignedIn)) throw;
    shared->connection->SetToken({});
    shared->session->Forget();
    shared->userChanged.Raise();
  }
}

}  // namespace

HttpAccountBackend::HttpAccountBackend(std::shared_ptr<ServerConnection> connection,
                                       std::shared_ptr<SessionFile> session,
                                       std::shared_ptr<ProviderTokens> providerTokens)
    : shared_(std::make_shared<Shared>()) {
  shared_->connection = std::move(connection);
  shared_->session = std::move(session);
  shared_->providerTokens = std::move(providerTokens);
  // A token already in the session is handed to the connection before any request, so a kept
  // sign-in goes on without signing in again.
  shared_->connection->SetToken(shared_->session->Token());
}

std::optional<BackendUser> HttpAccountBackend::CurrentUser() const { return shared_->session->User(); }

engine::Event<>& HttpAccountBackend::UserChanged() { return shared_->userChanged; }

engine::Task<BackendUser> HttpAccountBackend::SignInAnonymously() {
  return SignInAt(shared_, "/auth/anonymous", engine::Value::MakeObject());
}

engine::Task<std::optional<BackendUser>> HttpAccountBackend::SignInWithCredential(Credential credential) {
  // Password credentials take the e-mail route, since the provider body has no members for them.
  if (credential.providerId == kPasswordProvider) return SignInWithEmail(credential.email, credential.password);
  return Optional(SignInAt(shared_, "/auth/signin/provider", CredentialBody(credential)));
}

engine::Task<std::optional<BackendUser>> HttpAccountBackend::SignInWithEmail(std::string email, std::string password) {
  return Optional(SignInAt(shared_, "/auth/signin", Object({{"email", email}, {"password", password}})));
}

engine::Task<BackendUser> HttpAccountBackend::CreateUserWithEmail(std::string email, std::string password) {
  return SignInAt(shared_, "/auth/signup", Object({{"email", email}, {"password", password}}));
}

engine::Task<> HttpAccountBackend::SendEmailVerification() {
  return SignedInCall(shared_, "/auth/verification", engine::Value::MakeObject());
}

engine::Task<> HttpAccountBackend::Reauthenticate(Credential credential) {
  return SignedInCall(shared_, "/auth/reauthenticate", Object({{"password", credential.password}}));
}

engine::Task<> HttpAccountBackend::UpdatePassword(std::string password) {
  return SignedInCall(shared_, "/auth/password", Object({{"password", password}}));
}

engine::Task<> HttpAccountBackend::SendPasswordResetEmail(std::string email) {
  // Goes through Call without the sign-in check, so a player who forgot the password can ask for
  // this while signed out.
  return Discard(Call(shared_, engine::HttpMethod::Post, "/auth/reset", Object({{"email", email}})));
}

engine::Task<> HttpAccountBackend::UpdateProfile(std::string displayName, std::string photoUrl) {
  return Discard(ChangeUser(shared_, "/auth/profile", Object({{"displayName", displayName}, {"photoUrl", photoUrl}})));
}

engine::Task<std::optional<BackendUser>> HttpAccountBackend::LinkWithCredential(Credential credential) {
  return Link(shared_, std::move(credential));
}

engine::Task<std::vector<std::string>> HttpAccountBackend::FetchProvidersForEmail(std::string email) {
  return Providers(shared_, std::move(email));
}

engine::Task<Credential> HttpAccountBackend::GameServicesCredential(std::string playerId) {
  return GameServices(shared_, std::move(playerId));
}

void HttpAccountBackend::SignOut() {
  // A second sign-out does nothing: no request goes out and no event is raised.
  if (!shared_->session->User()) return;
  // The server forgets the token when it hears; the device forgets it now, heard or not.
  TellSignedOut(shared_->connection->Send(engine::HttpMethod::Post, "/auth/signout"));
  // Cleared after the Send above, so that call is made while the connection still has the old
  // token. The event comes last, when CurrentUser already gives none.
  shared_->connection->SetToken({});
  shared_->session->Forget();
  shared_->userChanged.Raise();
}

engine::Task<> HttpAccountBackend::RefreshUser() { return Refresh(shared_); }

}  // namespace services::http
