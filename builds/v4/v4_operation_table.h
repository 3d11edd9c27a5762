// Which main-engine operation each V4 operation replaces: the V4 build's name, the slot of the main engine
// (the name in engine/*.h) that V4CoreLevels and V4TrickLevel override with it. A test walks the table and
// asks each row of a V4 engine and of the main engine in a position where the two answer differently.
#pragma once

struct V4OperationRow {
  const char* v4;    // the V4 build's operation
  const char* main;  // the main engine's slot it takes
};

inline constexpr V4OperationRow kV4Operations[] = {
    // Root and core levels.
    {"V4EngineRoot::CardsDealt", "EngineRoot::CardsPerHand"},
    {"V4EngineRoot::LatePhaseTrick", "EngineRoot::LatePhaseTrick"},
    {"V4EngineRoot::ClassSize", "EngineRoot::ClassSize"},
    {"V4EngineRoot::RateTwoRankSolo", "EngineRoot::RateTwoRankSolo"},
    {"V4EngineRoot::LoadRuleTables", "EngineCore::LoadRuleTables"},
    {"V4EngineRoot::Teardown", "EngineRoot::~EngineRoot"},
    {"V4EngineCore::CountCardsLeft", "EngineCore::CardsLeftInHand"},
    {"V4EngineCore::AnalyseTrumps", "EngineCore::AnalyseTrumps"},
    {"V4EngineCore::LastCoreOperation", "EngineCore::VariantCode"},
    // The announcement decisions: the solo defender's in its slot, the other three by the switches of
    // EngineCore::AnnouncementVariant in the main engine's operations.
    {"V4EngineCore::WantsToAnnounce", "EngineCore::NextPossibleAnnouncement"},
    {"V4EngineCore::CanAnnounceNow", "EngineCore::DecideSoloDefenderAnnouncement"},
    {"V4EngineCore::DecideAnnouncementPartyMember", "EngineCore::DecideAnnouncementPartyMember"},
    {"V4EngineCore::DecideAnnouncementOpponent", "EngineCore::DecideAnnouncementOpponent"},
    // The play primitive.
    {"V4TrickLevel::ApplyPlay", "TrickEngine::ApplyPlay"},
    // Knowledge and counting.
    {"V4TrickLevel::SetVoidKnowledge", "TrickEngine::SetVoidKnowledge"},
    {"V4TrickLevel::ScanSeatCardList", "TrickEngine::DeriveAllPlaceCounts"},
    {"V4TrickLevel::HighestOutstandingCard", "TrickEngine::HighestOutstandingCard"},
    {"V4TrickLevel::CountLosingCards", "TrickEngine::CountLosingCards"},
    {"V4TrickLevel::CountSureWinners", "TrickEngine::CountSureWinners"},
    {"V4TrickLevel::CountSureTrumps", "TrickEngine::CountSureTrumps"},
    {"V4TrickLevel::IsOwnSideTrumpStrong", "TrickEngine::IsPartnerTrumpStrong"},
    // Trump analysis and risk.
    {"V4TrickLevel::RateClassRisk", "TrickEngine::RateClassRisk"},
    {"V4TrickLevel::TrumpSplitFavourable", "TrickEngine::IsTrumpLeadWorthwhile"},
    // Elementary and trump moves.
    {"V4TrickLevel::PlayHighestOfClass", "TrickEngine::PlayHighestOfClass"},
    {"V4TrickLevel::PlayLowestOfClass", "TrickEngine::PlayLowestOfClass"},
    {"V4TrickLevel::TryLeadTrumps", "TrickEngine::PlayTrumpLead"},
    {"V4TrickLevel::TryTakeWithHighTrump", "TrickEngine::PlayEarlyHighTrump"},
    {"V4TrickLevel::TakeTrickSensibly", "TrickEngine::TakeTrickSensibly"},
    {"V4TrickLevel::TryToTakeTrick", "TrickEngine::TryToTakeTrick"},
    {"V4TrickLevel::LeadTrumpSuitFromAce", "TrickEngine::PlayTopValueTrump"},
    {"V4TrickLevel::TakeWithTrump", "TrickEngine::TrumpTrick"},
    {"V4TrickLevel::TakeWithTrumpOverSmallTrumps", "TrickEngine::TakeWithTrumpOverSmallTrumps"},
    {"V4TrickLevel::PlayEndgameTrump", "TrickEngine::PlayLastTrumps"},
    // Take and follow decisions.
    {"V4TrickLevel::ShouldTakeTrick", "TrickEngine::ShouldTakeTrick"},
    {"V4TrickLevel::ShouldFollowHigh", "TrickEngine::FollowDecision"},
    // Discards, points and following.
    {"V4TrickLevel::DiscardSingleton", "TrickEngine::LeadFromSingletonSuit"},
    {"V4TrickLevel::DiscardLowestCard", "TrickEngine::DiscardLowestCard"},
    {"V4TrickLevel::DiscardCardOfRank", "TrickEngine::DiscardCardOfRank"},
    {"V4TrickLevel::DiscardFromShortSuit", "TrickEngine::ChooseDiscardSuit"},
    {"V4TrickLevel::AddPointsToTrick", "TrickEngine::DiscardPointsToReachTarget"},
    {"V4TrickLevel::ChooseFollowCard", "TrickEngine::ChooseFollowCard"},
    {"V4TrickLevel::LeadSafestSuit", "TrickEngine::LeadSuitLikelyToGoRound"},
};
