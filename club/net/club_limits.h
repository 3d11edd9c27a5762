// The club server's limits on its peers, in one place (the network layer's own stand in
// platform/net/net_library.h). Each is the default of a field of ClubLimits, which a test may shorten; a
// real server keeps the defaults.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- The queue to the main thread.
// Messages of one connection waiting for the main thread: 512 and 128 KB, counting each message with the
// 64 bytes its node costs besides its text. A client sends one message per move of its player and its
// login once; far fewer wait even while a message box holds the main thread for minutes. A connection that
// sends more floods: it is closed (and journalled) before it can cost memory.
constexpr std::int32_t kQueueMessagesPerConnection = 512;
constexpr std::int64_t kQueueBytesPerConnection = 128 * 1024;
constexpr std::int64_t kQueuedNodeBytes = 64;
// The database server's connection is not held to that bound: it answers what the server asked, and the
// brakes below bound that. While its share is full the network thread stops taking its answers (they wait in
// the network layer's inbox, and then in the systems' buffers); the main thread takes them as it gets to
// them. It is closed only for what it does itself: a broken message, its logout.

// ---- Slots: the connection limit shared among the peers' addresses.
// One address holds at most a quarter of the limit (at least 2): people behind one address still get in
// several at a time, and a peer that keeps reopening connections leaves three quarters to the others. The
// database server's addresses (the operator's own machines) are not held to it.
constexpr std::int32_t kSlotShareDivisor = 4;
constexpr std::int32_t kLeastSlotsPerAddress = 2;
// Slots kept for the database server's addresses: without it no login is answered, so the others never
// fill the last one.
constexpr std::int32_t kSlotsKeptForDatabase = 1;
// A slot is a socket: it is taken when a connection is accepted and given back when its socket is closed.
// The network thread closes the socket of a connection that ended at once; one the server closes goes
// when its last bytes went (at most the layer's linger). The records of connections, live and ended, that
// the main thread has not let go of yet (a box may hold it; a few hundred bytes each): an address holds
// eight ended ones besides each slot of its share (far more than end between two polls of a main thread
// that runs), and all addresses together 64 per slot of the limit. Beyond them that address (or everybody)
// gets the "full" byte until the main thread polls again: a held main thread costs neither sockets nor
// memory without bound, and one address's comings and goings do not shut out the others.
constexpr std::int32_t kEndedConnectionsPerSlot = 8;
constexpr std::int32_t kConnectionRecordsPerSlot = 64;
// Connections of one address that have not logged in (yet): 8, whatever the limit, so that the members behind
// one address (a household, a tunnel) get in eight at once, while a handful of addresses holding connections
// without a login (each closed after the time-outs below, and reopened) hold 8 slots each, not a quarter of the
// limit. A connection whose participant left (message 2, message 5, its table closed) counts among them again.
// A new connection of an address that holds all it may takes the place of that address's oldest connection
// that may give way (below); so does one that finds the server full, of any address. So connections that stay
// without a login past 2 s keep no member of another address out, whether silent, talking or with logins waiting
// for their turns (at their own address, those with waiting logins keep its newcomers out, whose logins would
// wait behind theirs anyway). What a stranger can still do: keep every connection it holds younger than 2 s.
// Four addresses that each open a new connection every 50 ms (each taking the place of its address's connection
// as soon as that one may give way), or that close and reopen their connections every 1.9 s, keep members of
// other addresses out of a server at the default limit of 10 most of the time (the README gives clubload's
// figures), as strangers with self-made accounts can. This bound makes such a stranger need an address for every
// 8 slots of the limit: the operator raises the limit, and blocks the strangers' addresses outside the program.
// The database server's addresses are not held to the bound.
constexpr std::int32_t kUnloggedPerAddress = 8;
// A connection without a login may give way 2 s of the club's clock after it came (or after its participant
// ended), whatever it sent meanwhile, unless a login or a new account of it is at the database server (asked,
// and not yet answered within the clients' reply time-out, which the server gives the database server too). A
// client sends its login within milliseconds of the accept byte: nobody who means to log in is pushed out
// before the login could arrive, or while the database server has it, and a stranger's messages (which the
// server drops) keep no place. A login that waits for its turn under its address's login rate (below) keeps
// its connection's place against newcomers of its own address only: the members behind one address whose logins
// wait their turns do not push one another out, and a stranger who keeps logins waiting keeps no other
// address's member out.
constexpr std::uint32_t kGiveWayAfterMs = 2000;

// Descriptors the server leaves to the program's own files and to its listener, its network thread's wake-up
// and its reserve descriptor, the journal, the libraries and the database server: a connection limit above
// the process's descriptors less these is cut to that at the start, and the start says so. Without it, two
// addresses could take every descriptor, and the database server and the members would hear "full".
constexpr std::int64_t kDescriptorsKeptForProgram = 64;
// What a cut limit must leave at least besides the database server's slot: a few members. A server the
// descriptors cut below that could only answer "full"; it does not start, and says why.
constexpr std::int32_t kLeastMemberSlots = 4;

// ---- Time-outs of the server's connections (ms of the frame's clock).
// A connection that never logged in and sent nothing for 30 s: the login and new-account dialogs send
// their request as soon as they are connected.
constexpr std::uint32_t kIdleWithoutLoginMs = 30 * 1000;
// A connection that has not logged in 60 s after it came: four times the clients' reply time-out. The
// connection of a new account (which never logs in) has had its answer long before.
constexpr std::uint32_t kLoginMs = 60 * 1000;
// How often the time-outs are looked at.
constexpr std::uint32_t kTimeoutCheckMs = 250;

// ---- Refused logins (wrong passwords, unknown or malformed nicknames, wrong database passwords).
// A connection is closed after its third refusal: a person who mistyped tries again; a guesser starts anew
// on a new connection and meets the address's brake below.
constexpr int kRefusalsPerConnection = 3;
// From the fifth refusal of one address within 10 minutes on, the logins of that address, over all its
// connections, are served one a second: more connections guess no faster. A login that would wait more
// than 8 s for its turn (below the clients' reply time-out of 15 s) is answered at once that it is not
// registered, and counts as a refusal: a person behind the same address gets an answer either way.
constexpr int kFreeRefusalsPerAddress = 5;
constexpr std::uint32_t kRefusalSpacingMs = 1000;
constexpr std::uint32_t kRefusalWaitMostMs = 8000;
constexpr std::uint32_t kRefusalMemoryMs = 10 * 60 * 1000;
// Every login that reaches the database server counts for its address for a minute, whatever its password:
// the first 10 of a minute go at once (a person logging in a few times a minute, eight members behind one
// address at once), the others take the turns of one a second above. One account that logs in and ends its
// login again and again asks the database server no faster than a guesser does.
constexpr int kLoginsPerAddress = 10;
constexpr std::uint32_t kLoginWindowMs = 60 * 1000;
// A wrong password or an unknown nickname the database server answers counts as a refusal of the address even
// when nobody is left to hear it. A login the database server leaves unanswered for the clients' reply
// time-out (the club settings', 15 s) is answered that it is not registered.
// ---- The database server that stops answering: asked something and silent for a minute (four reply
// time-outs), the journal says so, and a database server from an allowed address may log in in its place.
constexpr std::uint32_t kDatabaseSilenceMs = 60 * 1000;
// ---- New accounts: five of one address a minute reach the database server (a person asks for one, a
// family for a few); beyond, the answer is "another answer" (code 1000) at once.
constexpr int kAccountsPerAddress = 5;
constexpr std::uint32_t kAccountWindowMs = 60 * 1000;
// The addresses whose refusals and new accounts are counted; beyond them the quietest is forgotten. A peer
// with more addresses than this meets the per-connection bounds alone.
constexpr std::size_t kAddressesRemembered = 1024;
// ---- The journal: the lines peers cause (a connection closed, a login refused) are at most 200 in each minute
// of all peers together, whatever their number: 20 of one address, 183 of all, and at the minute's end the
// summary of the minute before within the rest: the logins refused of each address, up to 64 addresses a
// line (1,024 addresses, the most refused first, in 16 lines), and one line of the lines left out. So the
// addresses whose logins were refused are named with their counts once a minute, however many lines others
// caused. Beyond 1,024 addresses a newly refused one takes the place of the least refused (of those, the one
// heard of longest ago), whose refusals are then counted with those not named: an address refused more often
// than the crowd keeps its place and is named, however many addresses fill the rest. An address forgotten frees
// no lines. The operator's lines (the server's start and its warnings, the database server's) are not held to
// it.
constexpr int kJournalLinesPerAddress = 20;
constexpr int kJournalLinesOfPeers = 200;
constexpr int kJournalRefusalAddressesPerLine = 64;
constexpr int kJournalRefusalLines = 16;
constexpr int kJournalSummaryLines = kJournalRefusalLines + 1;
constexpr std::uint32_t kJournalWindowMs = 60 * 1000;
// (The refused addresses of a minute that the lines name are those the table holds.)
static_assert(kJournalRefusalAddressesPerLine * kJournalRefusalLines >= static_cast<int>(kAddressesRemembered));

struct ClubLimits {
  std::int32_t queueMessages = kQueueMessagesPerConnection;
  std::int32_t unloggedPerAddress = kUnloggedPerAddress;
  int journalLinesPerAddress = kJournalLinesPerAddress;
  int journalLinesOfPeers = kJournalLinesOfPeers;
  int loginsPerAddress = kLoginsPerAddress;
  std::uint32_t loginWindowMs = kLoginWindowMs;
  std::int64_t queueBytes = kQueueBytesPerConnection;
  std::uint32_t idleWithoutLoginMs = kIdleWithoutLoginMs;
  std::uint32_t giveWayAfterMs = kGiveWayAfterMs;
  std::uint32_t loginMs = kLoginMs;
  int refusalsPerConnection = kRefusalsPerConnection;
  int freeRefusalsPerAddress = kFreeRefusalsPerAddress;
  std::uint32_t refusalSpacingMs = kRefusalSpacingMs;
  std::uint32_t refusalWaitMostMs = kRefusalWaitMostMs;
  std::uint32_t refusalMemoryMs = kRefusalMemoryMs;
  int accountsPerAddress = kAccountsPerAddress;
  std::uint32_t accountWindowMs = kAccountWindowMs;
  std::uint32_t databaseSilenceMs = kDatabaseSilenceMs;
};
