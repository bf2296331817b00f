// The name pools of generated people (invented names, no duplicates within a pool) and the
// draws of a forename and a surname from them.
#include "tables/names.h"

#include <array>
#include <iterator>

#include "core/random.h"

namespace ostrel {

namespace {
// Group A's common forenames. drawForename gives this pool two of its five slots, so with even
// picks a name here comes up about once in 78 forenames of the group (2/5 x 1/31), against once in
// 1,050 for a name of firstNamesA4. Moving a name from one pool to another therefore changes how
// common it is, not just where it is listed. The rows are constants that live as long as the
// program, so a view of a name stays valid.
constexpr std::string_view firstNamesA1Rows[] = {
    "Marcus",    "Darius",   "Jalen",    "Andre",    "Terrell", "Malik",   "Jamal",   "DeShawn",
    "Tyrell",    "Derrick",  "Calvin",   "Reggie",   "Isaiah",  "Xavier",  "Jerome",  "Cedric",
    "Darnell",   "Lamar",    "Trevon",   "Kendrick", "Devin",   "Antonio", "Brandon", "Corey",
    "Dominique", "Jermaine", "Marquise", "Rashad",   "Tavon",   "Quentin", "Khalil"};
// The array takes its length from the list, so this count is what notices a slip in it. A comma
// lost between "Marcus" and "Darius" would still compile, because C++ joins neighbouring literals
// into "MarcusDarius", but it would leave 30 entries and fail here. Adding or removing a name
// means changing the number in the same step.
static_assert(std::size(firstNamesA1Rows) == 31);

// One slot of five goes to these 55 names, so with even picks each comes up about once in 275
// forenames of group A, some three and a half times rarer than a name of firstNamesA1. Several
// stand in group B as well: "Josh" and "Chris" in firstNamesB1, "Eric" in firstNamesB2. Names are
// kept unique inside one pool, not across the groups, so a forename does not tell which group it
// was drawn from.
constexpr std::string_view firstNamesA2Rows[] = {
    "Adrian",   "Alvin",    "Amari",     "Anthony", "Aaron",    "Bernard",  "Brian",     "Byron",
    "Chris",    "Clarence", "Curtis",    "Damon",   "Dante",    "DeAndre",  "Demetrius", "Desmond",
    "Dwayne",   "Earl",     "Elijah",    "Eric",    "Fred",     "Gerald",   "Harold",    "Jacoby",
    "Jarvis",   "Javon",    "Jaylen",    "Jordan",  "Josh",     "Julian",   "Justin",    "Kareem",
    "Keenan",   "Keith",    "Kelvin",    "Kenny",   "Lance",    "Larry",    "Leon",      "Lionel",
    "Maurice",  "Melvin",   "Montez",    "Nate",    "Octavius", "Percy",    "Quincy",    "Ray",
    "Roderick", "Ronnie",   "Roosevelt", "Shawn",   "Stefon",   "Terrance", "Travis"};
// The count says nothing about repeats. A second "Adrian" put in place of "Alvin" still leaves 55
// entries and passes, yet "Adrian" would then take 2 of every 55 draws from this pool and "Alvin"
// could no longer come from it. Uniqueness has to be kept by hand when the list is edited.
static_assert(std::size(firstNamesA2Rows) == 55);

// With 157 names on one slot, an entry comes up about once in 785 forenames of group A, given even
// picks. The list is not sorted throughout: "Tyrone" to "Zion" stand before "Aldon". Nothing
// searches it, so the order decides only which name a given pick lands on, and a new name may go
// anywhere.
constexpr std::string_view firstNamesA3Rows[] = {
    "Tyrone",   "Vernon",    "Willie",  "Zion",    "Aldon",    "Alonzo",    "Alphonso",
    "Ameer",    "Antoine",   "Antwan",  "Ardell",  "Armani",   "Asante",    "Aubrey",
    "Austin",   "Avery",     "Bashaud", "Benny",   "Bobby",    "Booker",    "Boyd",
    "Brice",    "Bryce",     "Caleb",   "Cameron", "Carlos",   "Cassius",   "Chad",
    "Chauncey", "Cleveland", "Clifton", "Clinton", "Cordell",  "Cornelius", "Courtland",
    "Craig",    "Cyrus",     "Dakota",  "Dallas",  "Damarcus", "Damian",    "Damien",
    "Daquan",   "Darrell",   "Darren",  "Darrius", "Daveon",   "David",     "Davion",
    "Dawson",   "Dayton",    "Deion",   "Delano",  "Delvin",   "Demario",   "Demarcus",
    "Denzel",   "Deon",      "Deontay", "Derek",   "Derrius",  "Deshaun",   "Devante",
    "Devonta",  "Dion",      "Donnell", "Donovan", "Dorian",   "Draymond",  "Duane",
    "Dwight",   "Edgar",     "Edwin",   "Elgin",   "Elvis",    "Emanuel",   "Emmitt",
    "Ennis",    "Errol",     "Ezekiel", "Fabian",  "Felix",    "Floyd",     "Frank",
    "Gabriel",  "Garrett",   "Gary",    "Gene",    "Glenn",    "Grady",     "Greg",
    "Hakeem",   "Hassan",    "Herman",  "Horace",  "Howard",   "Ike",       "Irving",
    "Isaac",    "Israel",    "Jabari",  "Jace",    "Jackson",  "Jaden",     "Jahlil",
    "Jakeem",   "Jamar",     "Jamari",  "Jameson", "Jamison",  "Jaquan",    "Jared",
    "Jarrett",  "Jason",     "Javion",  "Jaxon",   "Jay",      "Jaylon",    "Jeff",
    "Jelani",   "Jericho",   "Jerrell", "Jevon",   "Jimmy",    "Joel",      "Johnnie",
    "Jonah",    "Jonathan",  "Josiah",  "Juwan",   "Kadarius", "Kalen",     "Kamari",
    "Kasim",    "Keandre",   "Keaton",  "Kejuan",  "Kelton",   "Kendall",   "Kenyon",
    "Keon",     "Kerry",     "Keshawn", "Kevin",   "Keyshawn", "Kirby",     "Kobe",
    "Kordell",  "Kris",      "Kwame",   "Kyle",    "Kylan",    "Ladarius",  "Lamont",
    "Landon",   "Laquon",    "Larell"};
// The slot is picked before the name, so a longer list thins out its own entries and leaves the
// other pools as they were. At 158 names, each entry here would have 1/790 of group A's draws
// instead of 1/785, while a name of firstNamesA1 would keep its 1/78.
static_assert(std::size(firstNamesA3Rows) == 157);

// These 210 names are nearly half of group A's 453, yet they get one slot and so a fifth of its
// draws. "Nathaniel" and "Shaquille" have nine letters, and no forename in the eight pools is
// longer, which bounds the room a forename needs on screen.
constexpr std::string_view firstNamesA4Rows[] = {
    "Lavonte",  "Lawrence",  "LeRoy",     "Lee",      "Leonard",  "Lewis",   "Lorenzo",  "Lucius",
    "Luther",   "Major",     "Malcolm",   "Marcel",   "Mario",    "Markell", "Marlon",   "Marshall",
    "Martavis", "Marvin",    "Mason",     "Maxwell",  "Micah",    "Miles",   "Mitchell", "Montrell",
    "Morris",   "Myles",     "Nathaniel", "Nehemiah", "Nelson",   "Nick",    "Noah",     "Norman",
    "Odell",    "Omar",      "Otis",      "Pierre",   "Prince",   "Rajon",   "Ramon",    "Rasheed",
    "Raymond",  "Reginald",  "Rodney",    "Roland",   "Ronald",   "Russell", "Samuel",   "Saquon",
    "Sedrick",  "Shaquille", "Sheldon",   "Sherman",  "Simeon",   "Solomon", "Sterling", "Steven",
    "Taj",      "Tarik",     "Teddy",     "Thaddeus", "Theo",     "Tim",     "Titus",    "Tony",
    "Torrey",   "Trent",     "Trey",      "Tristan",  "Troy",     "Tyler",   "Tyquan",   "Tyson",
    "Ulysses",  "Vance",     "Vaughn",    "Victor",   "Vincent",  "Walter",  "Warren",   "Wendell",
    "Wesley",   "Winston",   "Xzavier",   "Yusuf",    "Zach",     "Zaire",   "Abdul",    "Akeem",
    "Alijah",   "Anfernee",  "Ari",       "Arnold",   "Barry",    "Ben",     "Bilal",    "Brendon",
    "Bruce",    "Carlton",   "Cecil",     "Chester",  "Clay",     "Clyde",   "Cole",     "Conrad",
    "Dajuan",   "Dalvin",    "Damarion",  "Dameon",   "Darian",   "Darryl",  "Davonte",  "Dejon",
    "Delmar",   "Denard",    "Dennis",    "Derwin",   "Desean",   "Dexter",  "Dontae",   "Dre",
    "Earnest",  "Eddie",     "Everett",   "Fletcher", "Fredrick", "Gerard",  "Gilbert",  "Harrison",
    "Hollis",   "Hunter",    "Jaire",     "Jakobi",   "Jalin",    "Jaquez",  "Jarell",   "Jaylin",
    "Jemal",    "Jody",      "Kamal",     "Kason",    "Keegan",   "Kelly",   "Kenneth",  "Khari",
    "Kwabena",  "Lavell",    "Lemuel",    "Lonnie",   "Malachi",  "Marquez", "Matthias", "Mekhi",
    "Montae",   "Nasir",     "Obi",       "Oliver",   "Orion",    "Pernell", "Rico",     "Rocky",
    "Rufus",    "Sammie",    "Santana",   "Sekou",    "Taron",    "Tavarus", "Terrion",  "Torrance",
    "Tremaine", "Trevor",    "Tyrese",    "Uriah",    "Wade",     "Ward",    "Wilbert",  "Xavion",
    "Amos",     "Antwon",    "Braylon",   "Brennan",  "Cade",     "Chance",  "Cortez",   "Dandre",
    "Dashon",   "Dequan",    "Deveon",    "Elias",    "Emeka",    "Garland", "Hezekiah", "Jamel",
    "Jaquel",   "Jerel",     "Jovan",     "Kahlil",   "Keyon",    "Korey",   "Lamarcus", "Mack",
    "Marquel",  "Nyheim",    "Quadree",   "Rashard",  "Reuben",   "Royce",   "Tariq",    "Tevin",
    "Traveon",  "Vontae"};
// Spellings are separate entries, each with a chance of its own: "Darryl" here and "Darrell" in
// firstNamesA3, or "Desean" here and "Deshaun" there. Unique means unique as exact text, so a new
// variant of a listed name adds to how often that sound is heard in the group.
static_assert(std::size(firstNamesA4Rows) == 210);

// Group B's counterpart of firstNamesA1, also placed in two of five slots: with even picks each of
// the 30 names comes up about once in 75 forenames of the group. Group B is the fallback too, so a
// person whose appearance gives no usable head character gets a name from this pool or the three
// after it.
constexpr std::string_view firstNamesB1Rows[] = {
    "James", "John", "Michael", "Matt",  "Jake",  "Ryan", "Tom",   "Mike",   "Connor", "Tyler",
    "Josh",  "Kyle", "Nick",    "Cody",  "Brett", "Zach", "Luke",  "Sam",    "Ben",    "Chris",
    "Drew",  "Jack", "Dan",     "Kevin", "Jacob", "Will", "Logan", "Austin", "Adam",   "Joe"};
// The pools of the two groups need not match in size, 30 here against 31 in firstNamesA1, since a
// pick is made within the one pool that was drawn. What has to match is the number of slots in
// each group.
static_assert(std::size(firstNamesB1Rows) == 30);

// One slot for 33 names makes each come up about once in 165 forenames of group B, with even
// picks. The same name can be more common in one group than in the other: "David" and "Jason" are
// listed here and also in firstNamesA3, where each has only 1/785 of its group's draws.
constexpr std::string_view firstNamesB2Rows[] = {
    "Alex",    "Andrew", "Blake",  "Brady", "Bryce", "Carson",  "Chase",  "Cole",   "Colin",
    "Dalton",  "David",  "Dylan",  "Eric",  "Evan",  "Garrett", "Grant",  "Hunter", "Jared",
    "Jason",   "Jordan", "Justin", "Kurt",  "Mark",  "Max",     "Nathan", "Noah",   "Owen",
    "Patrick", "Peter",  "Sean",   "Steve", "Trent", "Wyatt"};
// std::size of an array is known at compile time, so this check costs nothing when the program
// runs, and a wrong count stops the build instead of turning up later as a missing or joined name.
static_assert(std::size(firstNamesB2Rows) == 33);

// An entry has about 1/400 of group B's draws (1/5 x 1/80). "Bo" is among the shortest forenames,
// with "Ty" in firstNamesB4: two letters are a valid name, so code that shortens or checks a
// forename cannot count on three.
constexpr std::string_view firstNamesB3Rows[] = {
    "Aaron",   "Aidan",  "Alan",   "Alec",     "Andy",   "Anton",    "Arlo",      "Asher",
    "Barrett", "Beau",   "Benito", "Bo",       "Bowen",  "Brad",     "Braden",    "Brandt",
    "Brennan", "Brock",  "Bryant", "Caden",    "Cal",    "Callum",   "Cameron",   "Carl",
    "Carlos",  "Carter", "Casey",  "Cedric",   "Chad",   "Charlie",  "Christian", "Clay",
    "Clint",   "Cooper", "Corbin", "Craig",    "Curtis", "Dakota",   "Dale",      "Dallas",
    "Dane",    "Daniel", "Danny",  "Darren",   "Davis",  "Dean",     "Derek",     "Dominic",
    "Donald",  "Doug",   "Duke",   "Dustin",   "Easton", "Eddie",    "Eli",       "Elliot",
    "Emmett",  "Erik",   "Ethan",  "Felipe",   "Finn",   "Fletcher", "Forrest",   "Frank",
    "Gabe",    "Gage",   "Gavin",  "George",   "Gordon", "Graham",   "Greg",      "Griffin",
    "Gunnar",  "Hank",   "Harley", "Harrison", "Hayden", "Heath",    "Henry",     "Hudson"};
// After an intended change to the list, this is the only number to update. The slots in
// drawForename name whole pools and hold no sizes of their own.
static_assert(std::size(firstNamesB3Rows) == 80);

// The largest forename pool: 281 names, two thirds of group B's 424, on a single slot, so each has
// about 1/1405 of the group's draws. The slots are what keep it from swamping the rest. Drawn
// evenly from one joined list, the names of firstNamesB1 would make up 30 in 424, about 7%,
// instead of the 40% their two slots give them.
constexpr std::string_view firstNamesB4Rows[] = {
    "Ian",      "Isaac",     "Jace",    "Jackson",  "Javier",   "Jay",       "Jim",     "Joel",
    "Jonah",    "Jonathan",  "Jorge",   "Jose",     "Juan",     "Kai",       "Kaleb",   "Kane",
    "Keegan",   "Keith",     "Ken",     "Kenny",    "Kirk",     "Kody",      "Lance",   "Landon",
    "Levi",     "Liam",      "Lincoln", "Lucas",    "Luis",     "Manny",     "Mario",   "Micah",
    "Miguel",   "Miles",     "Mitch",   "Nolan",    "Oliver",   "Omar",      "Oscar",   "Parker",
    "Paul",     "Pete",      "Phil",    "Preston",  "Quinn",    "Rafael",    "Randy",   "Reed",
    "Reid",     "Rhett",     "Ricky",   "Riley",    "Rocco",    "Rodrigo",   "Roman",   "Ross",
    "Russ",     "Ruben",     "Sammy",   "Santiago", "Scott",    "Seth",      "Shaun",   "Spencer",
    "Stefan",   "Tanner",    "Tate",    "Taylor",   "Ted",      "Terry",     "Theo",    "Tim",
    "Toby",     "Todd",      "Trace",   "Trevor",   "Tristan",  "Troy",      "Tucker",  "Ty",
    "Vance",    "Victor",    "Vince",   "Wade",     "Walker",   "Warren",    "Wes",     "Weston",
    "Xander",   "Zane",      "Abe",     "Ace",      "Ahmad",    "Alejandro", "Alfredo", "Amos",
    "Angelo",   "Antonio",   "Archer",  "Armando",  "Arturo",   "Axel",      "Bart",    "Beckett",
    "Bennett",  "Boone",     "Brody",   "Bruno",    "Buck",     "Butch",     "Byron",   "Calvin",
    "Camden",   "Cash",      "Cesar",   "Chance",   "Chet",     "Chip",      "Clark",   "Clayton",
    "Colby",    "Conrad",    "Cory",    "Coy",      "Crew",     "Cristian",  "Dario",   "Darius",
    "Dawson",   "Declan",    "Denny",   "Dennis",   "Desmond",  "Diego",     "Dirk",    "Dom",
    "Drake",    "Dwight",    "Eduardo", "Elias",    "Enrique",  "Ernie",     "Esteban", "Everett",
    "Ezra",     "Francisco", "Gene",    "Gerardo",  "Gus",      "Hector",    "Holden",  "Hugo",
    "Ignacio",  "Ike",       "Ivan",    "Jaxon",    "Jeremiah", "Jeremy",    "Jerry",   "Joaquin",
    "Josiah",   "Julian",    "Kasey",   "Kellen",   "Kendall",  "Kieran",    "Knox",    "Kristian",
    "Lachlan",  "Larry",     "Lawson",  "Leo",      "Leonardo", "Lorenzo",   "Louie",   "Mack",
    "Manuel",   "Marcus",    "Mateo",   "Matthias", "Maverick", "Milo",      "Nash",    "Nelson",
    "Nico",     "Niko",      "Noel",    "Norman",   "Orlando",  "Pablo",     "Pedro",   "Peyton",
    "Pierce",   "Ramiro",    "Ray",     "Reece",    "Rex",      "Ricardo",   "Rhys",    "Robbie",
    "Rodney",   "Rory",      "Rowan",   "Russell",  "Salvador", "Sawyer",    "Sergio",  "Silas",
    "Simon",    "Skyler",    "Stanley", "Sterling", "Tad",      "Talon",     "Teddy",   "Thad",
    "Thatcher", "Thomas",    "Timmy",   "Tomas",    "Trey",     "Tripp",     "Ulrich",  "Uriel",
    "Vaughn",   "Vern",      "Walt",    "Ward",     "Wilson",   "Wiley",     "Zeke",    "Sione",
    "Manu",     "Kaimana",   "Keoni",   "Malakai",  "Sefo",     "Kalani",    "Viliami", "Sven",
    "Anders",   "Nils",      "Gustav",  "Henrik",   "Jens",     "Dmitri",    "Andrei",  "Pavel",
    "Marek",    "Kofi",      "Chidi",   "Emeka",    "Tunde",    "Femi",      "Yannick", "Jean",
    "Remy",     "Enzo",      "Vito",    "Sal",      "Ahkello",  "Bjorn",     "Casimir", "Dante",
    "Elijah",   "Gideon",    "Hollis",  "Jasper",   "Judah",    "Kit",       "Lyle",    "Ned",
    "Otto",     "Porter",    "Quentin", "Rusty",    "Stuart",   "Tobias",    "Virgil",  "Wendell",
    "Yates"};
// Moving a name here from firstNamesB1 changes both counts, this one to 282 and that one to 29.
// The name itself would go from 1/75 of group B's forenames to 1/1410, and the 29 left behind
// would each become a little more common.
static_assert(std::size(firstNamesB4Rows) == 281);

// Surnames are not split into groups: drawSurname takes no appearance, so everyone draws from the
// same three lists. This one has a slot of four for 62 names, which gives each about 1/248 of all
// surnames with even picks. In one joined list of 1,305 names the whole pool would get under 5% of
// the draws instead of a quarter.
constexpr std::string_view surnames1Rows[] = {
    "Smith",    "Johnson", "Williams", "Brown",    "Jones",     "Davis",     "Miller", "Wilson",
    "Moore",    "Taylor",  "Anderson", "Thomas",   "Jackson",   "White",     "Harris", "Martin",
    "Thompson", "Garcia",  "Martinez", "Robinson", "Clark",     "Rodriguez", "Lewis",  "Lee",
    "Walker",   "Hall",    "Allen",    "Young",    "Hernandez", "King",      "Wright", "Lopez",
    "Hill",     "Scott",   "Green",    "Adams",    "Baker",     "Gonzalez",  "Nelson", "Carter",
    "Mitchell", "Perez",   "Roberts",  "Turner",   "Phillips",  "Campbell",  "Parker", "Evans",
    "Edwards",  "Collins", "Stewart",  "Sanchez",  "Morris",    "Rogers",    "Reed",   "Cook",
    "Morgan",   "Bell",    "Murphy",   "Bailey",   "Rivera",    "Cooper"};
static_assert(std::size(surnames1Rows) == 62);

// One slot of four for 285 names, so each has about 1/1140 of the surnames. Entries are not all a
// capital followed by small letters: "O'Brien" holds an apostrophe, and "McDonald" and "McCoy" a
// second capital. A name has to be carried as written, since putting only its first letter in
// capitals would turn "McDonald" into "Mcdonald".
constexpr std::string_view surnames2Rows[] = {
    "Richardson", "Cox",        "Howard",   "Ward",       "Torres",    "Peterson",   "Gray",
    "Ramirez",    "James",      "Watson",   "Brooks",     "Kelly",     "Sanders",    "Price",
    "Bennett",    "Wood",       "Barnes",   "Ross",       "Henderson", "Coleman",    "Jenkins",
    "Perry",      "Powell",     "Long",     "Patterson",  "Hughes",    "Flores",     "Washington",
    "Butler",     "Simmons",    "Foster",   "Gonzales",   "Bryant",    "Alexander",  "Russell",
    "Griffin",    "Diaz",       "Hayes",    "Myers",      "Ford",      "Hamilton",   "Graham",
    "Sullivan",   "Wallace",    "Woods",    "Cole",       "West",      "Jordan",     "Owens",
    "Reynolds",   "Fisher",     "Ellis",    "Harrison",   "Gibson",    "McDonald",   "Cruz",
    "Marshall",   "Ortiz",      "Gomez",    "Murray",     "Freeman",   "Wells",      "Webb",
    "Simpson",    "Stevens",    "Tucker",   "Porter",     "Hunter",    "Hicks",      "Crawford",
    "Henry",      "Boyd",       "Mason",    "Morales",    "Kennedy",   "Warren",     "Dixon",
    "Ramos",      "Reyes",      "Burns",    "Gordon",     "Shaw",      "Holmes",     "Rice",
    "Robertson",  "Hunt",       "Black",    "Daniels",    "Palmer",    "Mills",      "Nichols",
    "Grant",      "Knight",     "Ferguson", "Rose",       "Stone",     "Hawkins",    "Dunn",
    "Perkins",    "Hudson",     "Spencer",  "Gardner",    "Stephens",  "Payne",      "Pierce",
    "Berry",      "Matthews",   "Arnold",   "Wagner",     "Willis",    "Ray",        "Watkins",
    "Olson",      "Carroll",    "Duncan",   "Snyder",     "Hart",      "Cunningham", "Bradley",
    "Lane",       "Andrews",    "Ruiz",     "Harper",     "Fox",       "Riley",      "Armstrong",
    "Carpenter",  "Weaver",     "Greene",   "Lawrence",   "Elliott",   "Chavez",     "Sims",
    "Austin",     "Peters",     "Kelley",   "Franklin",   "Lawson",    "Fields",     "Gutierrez",
    "Ryan",       "Schmidt",    "Carr",     "Vasquez",    "Castillo",  "Wheeler",    "Chapman",
    "Oliver",     "Montgomery", "Richards", "Williamson", "Johnston",  "Banks",      "Meyer",
    "Bishop",     "McCoy",      "Howell",   "Alvarez",    "Morrison",  "Hansen",     "Fernandez",
    "Garza",      "Harvey",     "Little",   "Burton",     "Stanley",   "Nguyen",     "George",
    "Jacobs",     "Reid",       "Fuller",   "Lynch",      "Dean",      "Gilbert",    "Garrett",
    "Romero",     "Welch",      "Larson",   "Frazier",    "Burke",     "Hanson",     "Day",
    "Mendoza",    "Moreno",     "Bowman",   "Medina",     "Fowler",    "Brewer",     "Hoffman",
    "Carlson",    "Silva",      "Pearson",  "Holland",    "Douglas",   "Fleming",    "Jensen",
    "Vargas",     "Byrd",       "Davidson", "Hopkins",    "May",       "Terry",      "Herrera",
    "Wade",       "Soto",       "Walters",  "Curtis",     "Neal",      "Caldwell",   "Lowe",
    "Jennings",   "Barnett",    "Graves",   "Jimenez",    "Horton",    "Shelton",    "Barrett",
    "O'Brien",    "Castro",     "Sutton",   "Gregory",    "McKinney",  "Lucas",      "Miles",
    "Craig",      "Chambers",   "Holt",     "Lambert",    "Fletcher",  "Watts",      "Bates",
    "Hale",       "Rhodes",     "Pena",     "Beck",       "Newman",    "Haynes",     "McDaniel",
    "Mendez",     "Bush",       "Vaughn",   "Parks",      "Dawson",    "Santiago",   "Norris",
    "Hardy",      "Love",       "Steele",   "Curry",      "Powers",    "Schultz",    "Barker",
    "Guzman",     "Page",       "Munoz",    "Ball",       "Keller",    "Chandler",   "Weber",
    "Leonard",    "Walsh",      "Lyons",    "Ramsey",     "Wolfe",     "Schneider",  "Mullins",
    "Benson",     "Sharp",      "Bowen",    "Daniel",     "Barber",    "Cummings",   "Hines",
    "Baldwin",    "Griffith",   "Valdez",   "Hubbard",    "Salazar",   "Reeves",     "Warner",
    "Stevenson",  "Burgess",    "Santos",   "Tate",       "Cross"};
// The last entry has no comma after it. Appending "Stone" without adding one would join the two
// into "CrossStone" and leave 285 entries, so the check would still pass if its number were not
// raised. Raising the number along with the list is what makes such a slip show.
static_assert(std::size(surnames2Rows) == 285);

// These 958 names fill two of the four slots in drawSurname, so half of all surnames come from
// here, yet each entry has only about 1/1916 of them. "Hollingsworth", with 13 letters, is the
// longest surname in the three lists and "Wu" the shortest. Names of several parts are written
// without a space, as in "VanDyke" and "DeLuca", so a space after the forename is the only one in
// a full name.
constexpr std::string_view surnames3Rows[] = {
    "Garner",     "Mann",        "Moss",        "Thornton",    "Dennis",      "Delgado",
    "Vega",       "Glover",      "Manning",     "Harmon",      "Rodgers",     "Robbins",
    "Newton",     "Todd",        "Blair",       "Higgins",     "Cannon",      "Strickland",
    "Townsend",   "Walton",      "Rowe",        "Ortega",      "Francis",     "Goodman",
    "Maldonado",  "Yates",       "Erickson",    "Rios",        "Conner",      "Adkins",
    "Norman",     "Malone",      "Flowers",     "Cobb",        "Moody",       "Quinn",
    "Pope",       "Floyd",       "Osborne",     "Paul",        "McCarthy",    "Lindsey",
    "Estrada",    "Sandoval",    "Gibbs",       "Tyler",       "Gross",       "Fitzgerald",
    "Stokes",     "Saunders",    "Wise",        "Gill",        "Greer",       "Padilla",
    "Simon",      "Waters",      "Nunez",       "Schwartz",    "Christensen", "Klein",
    "Pratt",      "Parsons",     "McLaughlin",  "Zimmerman",   "French",      "Buchanan",
    "Moran",      "Copeland",    "Roy",         "Brady",       "Holloway",    "Brock",
    "Frank",      "Logan",       "Bass",        "Marsh",       "Drake",       "Jefferson",
    "Morton",     "Sparks",      "Patrick",     "Clayton",     "Massey",      "Lloyd",
    "Figueroa",   "Carson",      "Bowers",      "Roberson",    "Barton",      "Tran",
    "Lamb",       "Harrington",  "Boone",       "Clarke",      "Mathis",      "Singleton",
    "Wilkins",    "Cain",        "Bryan",       "Underwood",   "McKenzie",    "Collier",
    "Luna",       "Phelps",      "McGuire",     "Allison",     "Bridges",     "Wilkerson",
    "Nash",       "Summers",     "Atkins",      "Pitts",       "Conley",      "Marquez",
    "Burnett",    "Chase",       "Davenport",   "Gates",       "Clay",        "Ayala",
    "Sawyer",     "Roman",       "Vazquez",     "Dickerson",   "Acosta",      "Flynn",
    "Monroe",     "Morrow",      "Kirk",        "Randall",     "Ware",        "Kirby",
    "Huffman",    "Bradford",    "Charles",     "Gilmore",     "Dominguez",   "Bruce",
    "Lang",       "Kramer",      "Heath",       "Hancock",     "Gaines",      "Shaffer",
    "Short",      "Wiggins",     "McClain",     "Fischer",     "Wall",        "Small",
    "Melton",     "Hensley",     "Bond",        "Dyer",        "Cameron",     "Grimes",
    "Christian",  "Wyatt",       "Snow",        "Mosley",      "Larsen",      "Hoover",
    "Beasley",    "Glenn",       "Petersen",    "Whitehead",   "Keith",       "Garrison",
    "Vincent",    "Shields",     "Horn",        "Schroeder",   "Hartman",     "Woodard",
    "Kemp",       "Deleon",      "Booth",       "Calhoun",     "Wiley",       "Eaton",
    "Cline",      "Navarro",     "Harrell",     "Lester",      "Humphrey",    "Duran",
    "Hutchinson", "Dorsey",      "Bullock",     "Robles",      "Beard",       "Dalton",
    "Avila",      "Vance",       "Rich",        "Blackwell",   "Blankenship", "Trevino",
    "Salinas",    "Campos",      "Pruitt",      "Moses",       "Callahan",    "Golden",
    "Montoya",    "Guerra",      "McDowell",    "Carey",       "Stafford",    "Gallegos",
    "Wilkinson",  "Booker",      "Merritt",     "Miranda",     "Atkinson",    "Orr",
    "Decker",     "Hobbs",       "Preston",     "Knox",        "Pacheco",     "Stephenson",
    "Glass",      "Rojas",       "Serrano",     "Marks",       "Hickman",     "English",
    "Sweeney",    "Strong",      "McClure",     "Walter",      "Maynard",     "Farrell",
    "Lowery",     "Hurst",       "Nixon",       "Weiss",       "Trujillo",    "Juarez",
    "Winters",    "Leon",        "Boyer",       "McCall",      "Gentry",      "Kent",
    "Ayers",      "Sexton",      "Pace",        "Hull",        "LeBlanc",     "Browning",
    "Velasquez",  "Leach",       "Chang",       "House",       "Herring",     "Noble",
    "Bartlett",   "Mercado",     "Landry",      "Walls",       "Barr",        "McKee",
    "Bauer",      "Rivers",      "Everett",     "Bradshaw",    "Rush",        "Dodson",
    "Morse",      "Weeks",       "Bean",        "Barron",      "Middleton",   "Spears",
    "Blevins",    "Chen",        "Kerr",        "Hatfield",    "Harding",     "Ashley",
    "Giles",      "Pennington",  "Woodward",    "Finley",      "McIntosh",    "Koch",
    "Best",       "Dudley",      "Blanchard",   "Rivas",       "Mejia",       "Joyce",
    "Haley",      "Valentine",   "Maddox",      "Russo",       "McKnight",    "Buck",
    "Moon",       "Berg",        "Dotson",      "Mays",        "Richmond",    "Meadows",
    "Faulkner",   "O'Neill",     "Kline",       "Ochoa",       "Jacobson",    "Hendricks",
    "Horne",      "Shepard",     "Hebert",      "Cherry",      "Cardenas",    "McIntyre",
    "Whitney",    "Waller",      "Holman",      "Cantu",       "Terrell",     "Gillespie",
    "Fuentes",    "Sanford",     "Bentley",     "Key",         "Salas",       "Rollins",
    "Gamble",     "Dickson",     "Santana",     "Cabrera",     "Cervantes",   "Howe",
    "Spence",     "Zamora",      "Yang",        "Suarez",      "Case",        "Petty",
    "Gould",      "McFarland",   "Sampson",     "Carver",      "Bray",        "MacDonald",
    "Stout",      "Hester",      "Melendez",    "Farley",      "Hopper",      "Potts",
    "Bernard",    "Bender",      "Franco",      "Rowland",     "Travis",      "Pickett",
    "Crane",      "Sears",       "Mayo",        "Dunlap",      "McKay",       "Coffey",
    "McCarty",    "Cooley",      "Bonner",      "Holder",      "Stark",       "Ferrell",
    "Cantrell",   "Fulton",      "Calderon",    "Rosa",        "Pollard",     "Hooper",
    "Burch",      "Mullen",      "Fry",         "Riddle",      "Levy",        "O'Donnell",
    "Britt",      "Frederick",   "Daugherty",   "Berger",      "Dillard",     "Alston",
    "Jarvis",     "Frye",        "Duffy",       "Fitzpatrick", "Valenzuela",  "Mayer",
    "Alford",     "Acevedo",     "Donovan",     "Barrera",     "Albert",      "Cote",
    "Reilly",     "Compton",     "Raymond",     "Mooney",      "Cleveland",   "Clemons",
    "Wynn",       "Stanton",     "Rosales",     "Bright",      "Stuart",      "Holden",
    "Kinney",     "Clements",    "Castaneda",   "Slater",      "Hahn",        "Emerson",
    "Conrad",     "Burks",       "Pate",        "Lancaster",   "Sweet",       "Whitfield",
    "Talley",     "Macias",      "Irwin",       "Ratliff",     "Madden",      "Kaufman",
    "Goff",       "Bolton",      "Good",        "Byers",       "Kirkland",    "Kidd",
    "Workman",    "Dale",        "England",     "Finch",       "Hendrix",     "Sosa",
    "Sargent",    "Nieves",      "Rasmussen",   "Bird",        "Lindsay",     "Foreman",
    "Valencia",   "O'Neil",      "Vinson",      "Hyde",        "Gilliam",     "Guthrie",
    "Barlow",     "Boyle",       "Buckner",     "Rocha",       "Langley",     "Knowles",
    "Cooke",      "Whitley",     "Noel",        "Faleolo",     "Tupou",       "Mauga",
    "Fonoti",     "Alapati",     "Leota",       "Toilolo",     "Taumalolo",   "Tuiasosopo",
    "Vainikolo",  "Mataele",     "Afualo",      "Seumalo",     "Paepule",     "Lauina",
    "Fifita",     "Okafor",      "Adeyemi",     "Okonkwo",     "Eze",         "Nwosu",
    "Balogun",    "Olawale",     "Ogunleye",    "Chukwu",      "Uzoma",       "Onyeka",
    "Ibekwe",     "Nnamdi",      "Oduya",       "Asante",      "Mensah",      "Boateng",
    "Owusu",      "Nowak",       "Wisniewski",  "Kaminski",    "Zielinski",   "Szymanski",
    "Wozniak",    "Jankowski",   "Mazur",       "Kwiatkowski", "Krawczyk",    "Grabowski",
    "Hoffmann",   "Schulz",      "Richter",     "Neumann",     "Schwarz",     "Braun",
    "Krueger",    "Hofmann",     "Werner",      "Lehmann",     "Kohler",      "Maier",
    "Friedrich",  "Winkler",     "Lorenz",      "Baumann",     "Franke",      "Schuster",
    "Bohm",       "Winter",      "Kraus",       "Schumacher",  "Vogt",        "Jager",
    "Otto",       "Sommer",      "Heinrich",    "Haas",        "Schreiber",   "Graf",
    "Schulte",    "Dietrich",    "Ziegler",     "Kuhn",        "Pohl",        "Engel",
    "Busch",      "Bergmann",    "Voigt",       "Sauer",       "Wolff",       "Pfeiffer",
    "Rossi",      "Ferrari",     "Esposito",    "Bianchi",     "Romano",      "Ricci",
    "Greco",      "Bruno",       "DeLuca",      "Mancini",     "Costa",       "Giordano",
    "Rizzo",      "Moretti",     "Mariani",     "Rinaldi",     "Ferrara",     "Galli",
    "Martini",    "Longo",       "Gentile",     "Martinelli",  "Vitale",      "Lombardo",
    "Serra",      "D'Angelo",    "Parisi",      "Villa",       "Conte",       "Ferraro",
    "Bianco",     "Marini",      "Grasso",      "Messina",     "Sala",        "Gatti",
    "Palumbo",    "Sanna",       "Farina",      "Rizzi",       "Cattaneo",    "Morelli",
    "Amato",      "Silvestri",   "Mazza",       "Testa",       "Grassi",      "Pellegrino",
    "Carbone",    "Benedetti",   "Barone",      "Caputo",      "Palmieri",    "Bernardi",
    "Martino",    "DeRosa",      "Ferretti",    "Bellini",     "Basile",      "Donati",
    "Piras",      "Vitali",      "Battaglia",   "Sartori",     "Costantini",  "Milani",
    "Pagano",     "Ruggiero",    "Orlando",     "Kavanagh",    "Doherty",     "Byrne",
    "O'Sullivan", "Quigley",     "McNamara",    "Hennessy",    "Costello",    "Keane",
    "Dempsey",    "Kinsella",    "Sheehan",     "Mahoney",     "Duggan",      "Cassidy",
    "Regan",      "Tierney",     "Rafferty",    "Mulligan",    "Coyle",       "Corcoran",
    "Fahey",      "Keegan",      "Maguire",     "McCann",      "McGinnis",    "Mulcahy",
    "Nugent",     "O'Hara",      "O'Malley",    "Phelan",      "Shanahan",    "Whelan",
    "Fraser",     "MacKenzie",   "Munro",       "Ogilvie",     "Sinclair",    "Sutherland",
    "Urquhart",   "Abernathy",   "Haig",        "Kincaid",     "Lockhart",    "McAllister",
    "McCallum",   "McEwan",      "McPhee",      "McRae",       "Moffat",      "Shearer",
    "Strachan",   "Lindqvist",   "Nilsson",     "Eriksson",    "Larsson",     "Karlsson",
    "Gustafsson", "Pettersson",  "Jonsson",     "Lindberg",    "Lund",        "Berglund",
    "Holm",       "Dahl",        "Sandberg",    "Ekstrom",     "Bergstrom",   "Halvorsen",
    "Haugen",     "Solberg",     "Moen",        "Aasen",       "VanDyke",     "VanderBerg",
    "Jansen",     "Bakker",      "Visser",      "Smit",        "DeBoer",      "Mulder",
    "Bos",        "Peeters",     "Hendriks",    "Dekker",      "Brouwer",     "Kok",
    "Schouten",   "Kuiper",      "Verhoeven",   "Villanueva",  "Ibarra",      "Arroyo",
    "Zuniga",     "Bautista",    "Cordero",     "Esparza",     "Fierro",      "Hidalgo",
    "Marin",      "Nava",        "Olvera",      "Paredes",     "Rangel",      "Saldana",
    "Tapia",      "Urbina",      "Varela",      "Benitez",     "Cisneros",    "Fajardo",
    "Gallardo",   "Lugo",        "Orozco",      "Quezada",     "Solano",      "Valdes",
    "Arellano",   "Beltran",     "Carrasco",    "Duarte",      "Espinosa",    "Granados",
    "Ledesma",    "Mireles",     "Ocampo",      "Peralta",     "Robledo",     "Santillan",
    "Toledo",     "Vallejo",     "Zapata",      "Novak",       "Petrov",      "Ivanov",
    "Sokolov",    "Volkov",      "Kozlov",      "Morozov",     "Pavlov",      "Horvat",
    "Kovac",      "Nikolic",     "Djordjevic",  "Ilic",        "Stojanovic",  "Simic",
    "Kral",       "Dvorak",      "Svoboda",     "Prochazka",   "Cerny",       "Vesely",
    "Hajek",      "Novotny",     "Benes",       "Durand",      "Moreau",      "Girard",
    "Bonnet",     "Dupont",      "Fontaine",    "Rousseau",    "Chevalier",   "Robin",
    "Gauthier",   "Perrin",      "Fournier",    "Guerin",      "Boucher",     "Thibodeaux",
    "Arceneaux",  "Broussard",   "Guidry",      "Boudreaux",   "Fontenot",    "Cormier",
    "Guillory",   "Theriot",     "Comeaux",     "Doucet",      "Mouton",      "Pellerin",
    "Robichaux",  "Thibodeau",   "Melancon",    "Nakamura",    "Yamamoto",    "Watanabe",
    "Sato",       "Kobayashi",   "Kato",        "Matsumoto",   "Inoue",       "Shimizu",
    "Kim",        "Choi",        "Jung",        "Kang",        "Cho",         "Yoon",
    "Jang",       "Lim",         "Zhang",       "Wang",        "Huang",       "Wu",
    "Zhou",       "Zhu",         "Guo",         "Lin",         "Luo",         "Pham",
    "Hoang",      "Bui",         "Ngo",         "Duong",       "Patel",       "Shah",
    "Singh",      "Kumar",       "Gupta",       "Sharma",      "Mehta",       "Reddy",
    "Desai",      "Kahale",      "Kealoha",     "Kalani",      "Akana",       "Kapule",
    "Mahoe",      "Kaleo",       "Nakoa",       "Haddad",      "Khoury",      "Hassan",
    "Mansour",    "Aziz",        "Karam",       "Ashworth",    "Blackwood",   "Chadwick",
    "Cromwell",   "Dalrymple",   "Eastwood",    "Fairbanks",   "Hawthorne",   "Hollingsworth",
    "Kingsley",   "Lockwood",    "Marlowe",     "Northcutt",   "Pemberton",   "Prescott",
    "Radcliffe",  "Rutherford",  "Stanfield",   "Thornbury",   "Underhill",   "Whitmore",
    "Winslow",    "Yardley",     "Ainsworth",   "Aldridge",    "Ashford",     "Atwood",
    "Bancroft",   "Blythe",      "Bowles",      "Braddock",    "Cantwell",    "Carrington",
    "Chatham",    "Cheshire",    "Colfax",      "Crenshaw",    "Crockett",    "Cutler",
    "Denham",     "Ellington",   "Emery",       "Farnsworth",  "Fielding",    "Goodall",
    "Halsey",     "Haskins",     "Hatcher",     "Haywood",     "Hightower",   "Holbrook",
    "Honeycutt",  "Hough",       "Huckaby",     "Kimball",     "Kingston",    "Langford",
    "Leland",     "Lindley",     "Loftin",      "Mabry",       "Mallory",     "Marchant",
    "Merriman",   "Mosby",       "Northrop",    "Overton",     "Pendleton",   "Pettigrew",
    "Platt",      "Pritchard",   "Rainey",      "Rayburn",     "Rockwell",    "Rowley",
    "Sadler",     "Satterfield", "Scarborough", "Shackelford", "Sheffield",   "Shipley",
    "Shirley",    "Slade",       "Spalding",    "Spradlin",    "Stapleton",   "Swain",
    "Tatum",      "Thurston",    "Tidwell",     "Trimble",     "Truett",      "Upton",
    "Wakefield",  "Whitlock",    "Winfield",    "Womack"};
// The names in this and the other lists are plain ASCII: "Nunez" and "Zuniga" are written without
// marks. A name's length in bytes is therefore its length in characters, and it meets the store's
// rule that text be UTF-8. An entry with an accented letter would be longer in bytes than it
// looks, which matters wherever a name is cut or padded by its size.
static_assert(std::size(surnames3Rows) == 958);
}  // namespace

// The pools stand outside the unnamed namespace, while the rows they are built from can be named
// in this file only. The pools share one type, so building firstNamesA2 from firstNamesA3Rows
// would compile, and the counts above would still pass: they check the rows, not this pairing. It
// has to be read with care when a pool is added or renamed.
const NamePool firstNamesA1{firstNamesA1Rows}, firstNamesA2{firstNamesA2Rows},
    firstNamesA3{firstNamesA3Rows}, firstNamesA4{firstNamesA4Rows};
// The two groups stay separate pools so that drawForename can choose between them. A name meant
// for both has to be listed in both, as "Marcus" is: in firstNamesA1 it has about 1/78 of group
// A's draws, in firstNamesB4 about 1/1405 of group B's.
const NamePool firstNamesB1{firstNamesB1Rows}, firstNamesB2{firstNamesB2Rows},
    firstNamesB3{firstNamesB3Rows}, firstNamesB4{firstNamesB4Rows};
// A pool carries no weight of its own. How often it is used is set by how many times it appears
// among the slots of drawSurname, so a pool defined here but given no slot there would never be
// drawn by it.
const NamePool surnames1{surnames1Rows}, surnames2{surnames2Rows}, surnames3{surnames3Rows};

namespace {
// The second of the two picks behind every name: drawForename and drawSurname choose a pool, and
// this chooses an entry in it. The pool must hold at least one name for there to be anything to
// pick, and the counts asserted above ensure that for all eleven.
std::string drawFrom(const NamePool& pool) {
    // The std::string makes a copy of the picked characters, so the caller may keep or change the
    // name without touching the constant rows.
    return std::string(randomElement(pool));
}
}  // namespace

// The group hangs on one character, the fifth of the first appearance entry: '1' or '2' means
// group A, anything else group B. The size is tested before the index is used, so a short entry is
// never read past its end. "head2" has five characters and a '2' at index 4, so it takes group A;
// "head3" takes group B, and so does "head", with only four. Later characters are ignored, so
// "head12" counts as "head1" does. The entries after the first play no part.
std::string drawForename(const std::vector<std::string>& appearance) {
    // The short list of common names fills two of the five slots.
    static const std::array<NamePool, 5> groupA{firstNamesA1, firstNamesA1, firstNamesA2,
                                                firstNamesA3, firstNamesA4};
    // Both groups are built once, on the first call, and kept for later ones; the language makes
    // that first build happen only once even when threads call together. This one must have as
    // many slots as groupA, because the length is part of a std::array's type and the choice
    // between them below needs one type. A sixth slot in one group alone would not compile.
    // Repeating a pool is how its weight is raised: two slots of five are 40%, and three of six
    // would be 50%.
    static const std::array<NamePool, 5> groupB{firstNamesB1, firstNamesB1, firstNamesB2,
                                                firstNamesB3, firstNamesB4};
    // An appearance without a head part (a damaged record) takes group B rather than failing.
    const bool toneA = !appearance.empty() && appearance[0].size() > 4 &&
                       (appearance[0][4] == '1' || appearance[0][4] == '2');
    // The inner randomElement picks a slot and drawFrom then picks a name in that pool, so a
    // forename takes two picks in either group. Since groupA and groupB have the same type, the
    // conditional refers to one of them and copies neither. Slot first, name second is what makes
    // the chance of a name depend on its own pool's size: slot 3 of group A leads to one of 55
    // names, slot 5 to one of 210.
    return drawFrom(randomElement(toneA ? groupA : groupB));
}

// Independent of drawForename: the two may be called in either order and neither sees what the
// other returned. A full name can therefore repeat itself, since "Jordan" is both a forename in
// firstNamesA2 and a surname in surnames2, and two people can get the same full name. A caller
// that needs names to differ has to compare them and draw again.
std::string drawSurname() {
    // surnames3 takes two of the four slots, the reverse of the forenames, where the shortest list
    // is the one repeated. With even picks the shares are 25%, 25% and 50%. With one slot for each
    // list they would be a third each, and an entry of surnames3 would fall from 1/1916 of the
    // surnames to 1/2874.
    static const std::array<NamePool, 4> slots{surnames1, surnames2, surnames3, surnames3};
    // As with forenames, two picks: a slot, then a name in its pool. Slots 3 and 4 lead to the
    // same list, so landing on either makes no difference to which surnames can follow.
    return drawFrom(randomElement(slots));
}

}  // namespace ostrel
