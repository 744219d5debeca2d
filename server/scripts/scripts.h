#pragma once
// The scripts, one function each; the router maps names to them.
#include "server/scripts/call.h"

namespace bserver {

// Players and pictures
Reply add_user(Call& call);
Reply get_users(Call& call);
Reply upload_picture(Call& call);
Reply profile_picture(const Request& request, const Settings& settings);
// Writes a checked upload under the uploader's id; run after the commit.
bool store_picture(const Settings& settings, const std::string& id, const std::string& bytes);

// Lobby tables
Reply list_tables(Call& call, int seats);
Reply take_or_leave_seat(Call& call, int seats);
Reply create_table(Call& call);

// Random opponent and invitations
Reply random_opponent(Call& call);
Reply list_invitations(Call& call);
Reply accept_invitation(Call& call);
Reply delete_invitation(Call& call);
Reply acceptance_or_results(Call& call);

// Running matches
Reply match_report(Call& call);
Reply download_deck(Call& call);
Reply move_notice(Call& call);
Reply opponent_poll(Call& call);

// Scores and reports
Reply add_score(Call& call);
Reply high_scores(Call& call);
Reply online_results(Call& call, const std::string& author);
Reply error_report(Call& call);

// Desktop pushes
Reply desktop_push(Call& call);

// Keeps free tables in every room; run when the server starts.
void prepare_lobby(Transaction& tx, const Settings& settings, int64_t now);

}  // namespace bserver
