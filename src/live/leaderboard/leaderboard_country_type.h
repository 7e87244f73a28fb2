/*
 * Builds the country enum and the table of its names from a single macro list, so the two cannot
 * drift apart. The list is expanded once as the enumerators and once as the arguments of
 * ENUM_NAMES, and both macros are then undefined to keep them out of the files that include this
 * one. Numbering follows position: Afghanistan is 0, Albania 1, Algeria 2. An entry put between
 * the first two would turn a stored 1 into another country. To append on a new line, the present
 * last line needs a comma and a backslash.
 */
#pragma once

#include "platform/enum_names.h"

// clang-format off
#define LEADERBOARD_COUNTRIES \
    Afghanistan, Albania, Algeria, Andorra, Angola, AntiguaAndBarbuda, Argentina, Armenia, Australia, Austria, \
    Azerbaijan, Bahamas, Bahrain, Bangladesh, Barbados, Belarus, Belgium, Belize, Benin, Bhutan, Bolivia, \
    BosniaAndHerzegovina, Botswana, Brazil, Brunei, Bulgaria, BurkinaFaso, Burundi, CaboVerde, Cambodia, Cameroon, \
    Canada, CentralAfricanRepublic, Chad, Chile, China, Colombia, Comoros, Congo, CostaRica, Croatia, Cuba, Cyprus, \
    CzechRepublic, DemocraticRepublicOfTheCongo, Denmark, Djibouti, Dominica, DominicanRepublic, EastTimor, \
    Ecuador, Egypt, ElSalvador, EquatorialGuinea, Eritrea, Estonia, Eswatini, Ethiopia, Fiji, Finland, France, \
    Gabon, Gambia, Georgia, Germany, Ghana, Greece, Grenada, Guatemala, Guinea, GuineaBissau, Guyana, Haiti, \
    Honduras, Hungary, Iceland, India, Indonesia, Iran, Iraq, Ireland, Italy, IvoryCoast, Jamaica, Japan, Jordan, \
    Kazakhstan, Kenya, Kiribati, Kosovo, Kuwait, Kyrgyzstan, Laos, Latvia, Lebanon, Lesotho, Liberia, Libya, \
    Liechtenstein, Lithuania, Luxembourg, Madagascar, Malawi, Malaysia, Maldives, Mali, Malta, MarshallIslands, \
    Mauritania, Mauritius, Mexico, Micronesia, Moldova, Monaco, Mongolia, Montenegro, Morocco, Mozambique, Myanmar, \
    Namibia, Nauru, Nepal, Netherlands, NewZealand, Nicaragua, Niger, Nigeria, NorthKorea, NorthMacedonia, Norway, \
    Oman, Pakistan, Palau, Palestine, Panama, PapuaNewGuinea, Paraguay, Peru, Philippines, Poland, Portugal, Qatar, \
    Romania, Russia, Rwanda, SaintKittsAndNevis, SaintLucia, SaintVincentAndTheGrenadines, Samoa, SanMarino, \
    SaoTomeAndPrincipe, SaudiArabia, Senegal, Serbia, Seychelles, SierraLeone, Singapore, Slovakia, Slovenia, \
    SolomonIslands, Somalia, SouthAfrica, SouthKorea, SouthSudan, Spain, SriLanka, Sudan, Suriname, Sweden, \
    Switzerland, Syria, Taiwan, Tajikistan, Tanzania, Thailand, Togo, Tonga, TrinidadAndTobago, Tunisia, Turkey, \
    Turkmenistan, Tuvalu, Uganda, Ukraine, UnitedArabEmirates, UnitedKingdom, UnitedStates, Uruguay, Uzbekistan, \
    Vanuatu, VaticanCity, Venezuela, Vietnam, Yemen, Zambia, Zimbabwe
// clang-format on

/// Saved by number, so a new country goes at the end.
enum class LeaderboardCountryType { LEADERBOARD_COUNTRIES };

// One more level of macro, so that the list is expanded before its names are read.
#define LEADERBOARD_NAME_ALL(...) ENUM_NAMES(LeaderboardCountryType, __VA_ARGS__)
// The argument passes through __VA_ARGS__ and is expanded on the way, so ENUM_NAMES receives the
// separate country names. Handed LEADERBOARD_COUNTRIES directly, a macro that turns its arguments
// into strings would see that one word instead. This must stay above the #undef lines, since the
// list is expanded here.
LEADERBOARD_NAME_ALL(LEADERBOARD_COUNTRIES)
#undef LEADERBOARD_NAME_ALL
#undef LEADERBOARD_COUNTRIES
