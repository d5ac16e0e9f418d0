// What stands on every page. Reactions and finales know their objects by row, so the order within a table matters.
#include "PlayArea/PlayArea.h"

namespace book {
namespace {

// The four tables a row can go to, one for each kind of object on each side. Each table of a page
// counts its rows from 0: on the left page of view 1 the dog and cat are character rows 0 and 1,
// while the hay and house are scenery rows 0 and 1.
enum Table { CharLeft, ObjectLeft, CharRight, ObjectRight };

// One object as listed in kRows, before SetObjects adds the rotation that follows from its side.
// Its row number is not written down: it is the count of earlier lines with the same view and
// table. The water tub has eleven such lines above it, a flower, five bushes and five trees, which
// makes it row 11, the value of kWaterTubRow. Adding or removing a line above it means changing
// that constant too.
struct Row {
    // Runs from 0, the contents, to 19. On views 1 to 10 the page's own kind of animal adds up to
    // the view's number over both pages, as with five rabbits on the left and four on the right of
    // view 9. The farmer is extra, and so are the dog on view 1 and the cat on view 3.
    int view;
    // Lines of different tables may be mixed within a view, since only the order inside one table
    // counts. Wherever a right page has characters, the farmer comes first and is row 0, so the
    // two eggs on the right of view 5 are rows 1 and 2.
    Table table;
    // A picture is given with its extension, a skeleton without, because makeCharacter adds .json
    // and .atlas itself. On the left of view 1 it also puts " copy" in between, so 8_Cat loads
    // 8_Cat copy.json. Keep the case as it is: kChimneys looks for Num_2_House.png but
    // Num_3_house.png.
    const char* name;
    // Both sides use the same measure without mirroring: an x of 290 is 90 short of the outer edge
    // on either page. The water tub's y of 1000000 is far beyond the page's 490, which keeps it
    // out of view while it stands where its record puts it. Each carrot has the x of its hole and
    // a y 3 greater, and the carrots are listed in the order of their holes.
    Vec3 position;  // x from the spine outwards, y from the near edge, on a page of 380 x 490
    // Characters and scenery are children of the same leaf, so their values compare across tables,
    // and the larger is drawn in front. Each carrot is one below its hole, for example 3 against
    // 4, so the hole's picture covers it where they overlap. The all-ten page's games icon has 10,
    // just under the 11 of the star particles that Create_BookPage adds.
    int localZ;
    // The size at which the rig is loaded, separate from the node's own scale, which standUp
    // starts at 0. The two multiply: the farmer's 1.25 at a node scale of kPoppedUp, 0.83, comes
    // to about 1.04 before the leaf's scale is applied.
    float loadScale = 1;
    // Set on one line, the first rabbit on the left of view 9. The lists are positional, so a load
    // scale has to be written before it. On a right page's character it changes nothing, but on a
    // scenery line it would take effect, because the test in SetObjects does not limit it to
    // characters.
    bool standsSquare = false;  // to the screen, where the left page's characters otherwise lean back
};

// clang-format off
constexpr Row kRows[] = {
    // The contents
    { 0, ObjectLeft,  "Level_Num_Number_1.png",       {310, 335, 0}, 10},
    { 0, ObjectLeft,  "Level_Num_Number_2.png",       { 90, 335, 0}, 10},
    { 0, ObjectLeft,  "Level_Num_Number_3.png",       {180, 150, 0}, 10},
    { 0, ObjectLeft,  "Level_Num_Number_4.png",       {260,   5, 0}, 10},
    { 0, ObjectLeft,  "Level_Num_Number_5.png",       { 80,   5, 0}, 10},
    { 0, ObjectRight, "Level_Num_Number_6.png",       { 90, 335, 0},  5},
    { 0, ObjectRight, "Level_Num_Number_7.png",       {310, 335, 0},  5},
    { 0, ObjectRight, "Level_Num_Number_8.png",       {175, 150, 0},  7},
    { 0, ObjectRight, "Level_Num_Number_9.png",       { 80,   5, 0},  6},
    { 0, ObjectRight, "Level_Num_Number_10.png",      {260,   5, 0},  8},
    // One cat
    { 1, CharLeft,    "5_Dog",                        {290, 350, 0},  2, 1},
    { 1, CharLeft,    "8_Cat",                        {200, 100, 0},  5, 1},
    { 1, ObjectLeft,  "Num_1_Hay_1.png",              { 60, 385, 0},  1},
    { 1, ObjectLeft,  "Num_1_House.png",              {205, 415, 0},  0},
    { 1, CharRight,   "Farmer",                       {290, 370, 0},  2, 1.25f},
    { 1, ObjectRight, "Num_1_Flower.png",             {290, 415, 3},  1},
    { 1, ObjectRight, "Num_1_Hay_2.png",              {168, 422, 0},  1},
    // Two cows
    { 2, CharLeft,    "Cow",                          {130, 215, 0},  3, 1},
    { 2, CharLeft,    "Cow",                          {235,  70, 0},  4, 1},
    { 2, ObjectLeft,  "NUm_2_Bush_1.png",             { 65, 400, 0},  1},
    { 2, ObjectLeft,  "Num_2_House.png",              {235, 405, 0},  0},
    { 2, CharRight,   "Farmer",                       {290, 370, 0},  2, 1.25f},
    { 2, ObjectRight, "Num_1_Flower.png",             {120, 415, 0},  1},
    { 2, ObjectRight, "NUm_2_Bush_1.png",             {295,  45, 0},  6},
    // Three dogs
    { 3, CharLeft,    "5_Dog",                        {185, 200, 0},  3, 1.1f},
    { 3, CharLeft,    "5_Dog",                        {115,  30, 0},  4, 1.1f},
    { 3, CharLeft,    "5_Dog",                        {270,  35, 0},  5, 1.1f},
    { 3, CharLeft,    "8_Cat",                        { 75, 400, 0},  1, 1.25f},
    { 3, ObjectLeft,  "NUm_2_Bush_1.png",             { 75, 375, 0},  2},
    { 3, ObjectLeft,  "Num_3_house.png",              {245, 415, 0},  0},
    { 3, CharRight,   "Farmer",                       {290, 370, 0},  2, 1.25f},
    { 3, ObjectRight, "Num_1_Flower.png",             {190, 425, 0},  0},
    { 3, ObjectRight, "NUm_2_Bush_1.png",             { 62, 410, 0},  1},
    { 3, ObjectRight, "NUm_2_Bush_1.png",             {215,  18, 0},  6},
    // Four ducks
    { 4, CharLeft,    "6_Duck",                       {110, 215, 0},  2, 1.2f},
    { 4, CharLeft,    "6_Duck",                       {260, 205, 0},  3, 1.2f},
    { 4, CharLeft,    "6_Duck",                       {110,  45, 0},  5, 1.2f},
    { 4, CharLeft,    "6_Duck",                       {275,  35, 0},  6, 1.2f},
    { 4, ObjectLeft,  "Number_4_Mountain.png",        {190, 425, 0},  0},
    { 4, ObjectLeft,  "Number_4_stone_Left.png",      {320, 395, 0},  1},
    { 4, CharRight,   "Farmer",                       {290, 370, 0},  2, 1.25f},
    { 4, ObjectRight, "Num_1_Flower.png",             {130, 420, 0},  1},
    { 4, ObjectRight, "Number_4_stone_Right.png",     { 55, 325, 0},  3},
    // Five eggs
    { 5, CharLeft,    "9_Egg",                        {205, 230, 0},  3, 1.3f},
    { 5, CharLeft,    "9_Egg",                        {105,  75, 0},  4, 1.3f},
    { 5, CharLeft,    "9_Egg",                        {275,  65, 0},  5, 1.3f},
    { 5, ObjectLeft,  "Number_4_Mountain.png",        {190, 425, 0},  0},
    { 5, ObjectLeft,  "Number_4_stone_Left.png",      {315, 330, 0},  1},
    { 5, CharRight,   "Farmer",                       {290, 370, 0},  2, 1.25f},
    { 5, CharRight,   "9_Egg",                        {115, 205, 0},  3, 1.3f},
    { 5, CharRight,   "9_Egg",                        {230,  70, 0},  4, 1.3f},
    { 5, ObjectRight, "Num_1_Flower.png",             {140, 420, 0},  1},
    { 5, ObjectRight, "Number_4_stone_Right.png",     {325, 225, 0},  2},
    // Six hens
    { 6, CharLeft,    "10_Hen",                       {178, 208, 0},  3, 1.2f},
    { 6, CharLeft,    "10_Hen",                       {130,  35, 0},  4, 1.2f},
    { 6, CharLeft,    "10_Hen",                       {290,  45, 0},  5, 1.2f},
    { 6, ObjectLeft,  "Num_3_house.png",              {235, 410, 0},  0},
    { 6, ObjectLeft,  "NUm_2_Bush_1.png",             { 62, 415, 0},  1},
    { 6, ObjectLeft,  "NUmber_6_Stone_Left.png",      {300, 325, 0},  2},
    { 6, CharRight,   "Farmer",                       {290, 370, 0},  2, 1.25f},
    { 6, CharRight,   "10_Hen",                       {160, 208, 0},  3, 1.2f},
    { 6, CharRight,   "10_Hen",                       { 92,  32, 0},  4, 1.2f},
    { 6, CharRight,   "10_Hen",                       {258,  45, 0},  5, 1.2f},
    { 6, ObjectRight, "Num_1_Flower.png",             {175, 430, 0},  0},
    { 6, ObjectRight, "NUmber_6_Stone_Right.png",     {305, 290, 0},  2},
    { 6, ObjectRight, "NUm_2_Bush_1.png",             { 60, 405, 0},  1},
    // Seven horses
    { 7, CharLeft,    "Horse",                        { 85, 222, 0},  3, 1.3f},
    { 7, CharLeft,    "Horse",                        {255, 222, 0},  3, 1.3f},
    { 7, CharLeft,    "Horse",                        { 80,  25, 0},  6, 1.3f},
    { 7, CharLeft,    "Horse",                        {238,  25, 0},  7, 1.3f},
    { 7, ObjectLeft,  "Number_7_Mountain.png",        {190, 425, 0},  0},
    { 7, ObjectLeft,  "NUm_2_Bush_2.png",             {100, 200, 0},  4},
    { 7, ObjectLeft,  "NUm_2_Bush_2.png",             {150, 200, 0},  4},
    { 7, ObjectLeft,  "NUm_2_Bush_2.png",             {200, 200, 0},  4},
    { 7, ObjectLeft,  "NUm_2_Bush_2.png",             {250, 200, 0},  4},
    { 7, ObjectLeft,  "NUm_2_Bush_2.png",             {300, 200, 0},  4},
    { 7, ObjectLeft,  "Number_7_Trees_1.png",         { 70, 300, 0},  2},
    { 7, ObjectLeft,  "Number_7_Trees_2.png",         {150, 300, 0},  2},
    { 7, ObjectLeft,  "Number_7_Trees_3.png",         {200, 300, 0},  2},
    { 7, ObjectLeft,  "Number_7_Trees_4.png",         {250, 300, 0},  2},
    { 7, ObjectLeft,  "Number_7_Trees_5.png",         {300, 300, 0},  2},
    { 7, CharRight,   "Farmer",                       {290, 370, 0},  2, 1.25f},
    { 7, CharRight,   "Horse",                        { 80, 222, 0},  3, 1.3f},
    { 7, CharRight,   "Horse",                        {235, 222, 0},  3, 1.3f},
    { 7, CharRight,   "Horse",                        {145,  30, 0},  6, 1.3f},
    { 7, ObjectRight, "Num_1_Flower.png",             {130, 430, 0},  1},
    { 7, ObjectRight, "NUm_2_Bush_2.png",             {100, 200, 0},  4},
    { 7, ObjectRight, "NUm_2_Bush_2.png",             {150, 200, 0},  4},
    { 7, ObjectRight, "NUm_2_Bush_2.png",             {200, 200, 0},  4},
    { 7, ObjectRight, "NUm_2_Bush_2.png",             {250, 200, 0},  4},
    { 7, ObjectRight, "NUm_2_Bush_2.png",             {300, 200, 0},  4},
    { 7, ObjectRight, "Number_7_Trees_2.png",         { 70, 300, 0},  2},
    { 7, ObjectRight, "Number_7_Trees_3.png",         {150, 300, 0},  2},
    { 7, ObjectRight, "Number_7_Trees_1.png",         {200, 300, 0},  2},
    { 7, ObjectRight, "Number_7_Trees_5.png",         {250, 300, 0},  2},
    { 7, ObjectRight, "Number_7_Trees_4.png",         {300, 300, 0},  2},
    { 7, ObjectRight, "Number_7_WaterTub.png",        { 70, 1000000, 0},  2},
    // Eight pigs
    { 8, CharLeft,    "4_pig",                        { 75, 292, 0},  2, 1},
    { 8, CharLeft,    "4_pig",                        {190, 280, 0},  2, 1},
    { 8, CharLeft,    "4_pig",                        {305, 275, 0},  2, 1},
    { 8, CharLeft,    "4_pig",                        {305, 145, 0},  4, 1},
    { 8, CharLeft,    "4_pig",                        { 70,  20, 0},  6, 1},
    { 8, CharLeft,    "4_pig",                        {185,  16, 0},  6, 1},
    { 8, CharLeft,    "4_pig",                        {300,  20, 0},  6, 1},
    { 8, CharLeft,    "4_pig",                        {170, 150, 0},  4, 1},
    { 8, ObjectLeft,  "Number_4_stone_Left.png",      {305, 412, 0},  1},
    { 8, ObjectLeft,  "Number_8_Dirt_Left.png",       { 52, 205, 0},  3},
    { 8, ObjectLeft,  "Number_8_Mountain.png",        {195, 430, 0},  0},
    { 8, CharRight,   "Farmer",                       {290, 370, 0},  2, 1.25f},
    { 8, ObjectRight, "Num_1_Flower.png",             {130, 415, 0},  1},
    // Nine rabbits
    { 9, CharLeft,    "7_Rabbit",                     {100, 170, 0},  4, 0.8f, true},
    { 9, CharLeft,    "7_Rabbit",                     {245, 155, 0},  4, 0.8f},
    { 9, CharLeft,    "7_Rabbit",                     {172, 275, 0},  2, 0.8f},
    { 9, CharLeft,    "7_Rabbit",                     { 95,  25, 0},  7, 0.8f},
    { 9, CharLeft,    "7_Rabbit",                     {280,  30, 0},  7, 0.8f},
    { 9, ObjectLeft,  "Num_3_house.png",              {240, 415, 0},  0},
    { 9, ObjectLeft,  "NUm_2_Bush_1.png",             { 62, 425, 0},  1},
    { 9, ObjectLeft,  "Number_9_Carrot_hall.png",     {295, 295, 0},  4},
    { 9, ObjectLeft,  "Number_9_Carrot_hall.png",     { 55, 310, 0},  4},
    { 9, ObjectLeft,  "Number_9_Carrot_hall.png",     {335, 165, 0},  6},
    { 9, ObjectLeft,  "Number_9_Carrot_hall.png",     {190,  20, 0},  9},
    { 9, ObjectLeft,  "Number_9_Carrot.png",          {295, 298, 0},  3},
    { 9, ObjectLeft,  "Number_9_Carrot.png",          { 55, 313, 0},  3},
    { 9, ObjectLeft,  "Number_9_Carrot.png",          {335, 168, 0},  5},
    { 9, ObjectLeft,  "Number_9_Carrot.png",          {190,  23, 0},  8},
    { 9, CharRight,   "Farmer",                       {290, 370, 0},  2, 1.25f},
    { 9, CharRight,   "7_Rabbit",                     { 72, 112, 0},  5, 0.8f},
    { 9, CharRight,   "7_Rabbit",                     {262, 118, 0},  5, 0.8f},
    { 9, CharRight,   "7_Rabbit",                     {135,  18, 0},  7, 0.8f},
    { 9, CharRight,   "7_Rabbit",                     {300,  18, 0},  7, 0.8f},
    { 9, ObjectRight, "Num_1_Flower.png",             {175, 430, 0},  0},
    { 9, ObjectRight, "NUm_2_Bush_1.png",             { 62, 410, 0},  1},
    { 9, ObjectRight, "Number_9_Rabbit_hall.png",     {121, 228, 0},  3},
    { 9, ObjectRight, "Number_9_Carrot_hall.png",     {225, 270, 0},  4},
    { 9, ObjectRight, "Number_9_Carrot_hall.png",     {325, 262, 0},  4},
    { 9, ObjectRight, "Number_9_Carrot_hall.png",     {165, 140, 0},  5},
    { 9, ObjectRight, "Number_9_Carrot_hall.png",     { 55,  20, 0},  9},
    { 9, ObjectRight, "Number_9_Carrot_hall.png",     {220,  20, 0},  9},
    { 9, ObjectRight, "Number_9_Carrot.png",          {225, 273, 0},  3},
    { 9, ObjectRight, "Number_9_Carrot.png",          {325, 265, 0},  3},
    { 9, ObjectRight, "Number_9_Carrot.png",          {165, 143, 0},  4},
    { 9, ObjectRight, "Number_9_Carrot.png",          { 55,  23, 0},  8},
    { 9, ObjectRight, "Number_9_Carrot.png",          {220,  23, 0},  8},
    // Ten sheep
    {10, CharLeft,    "3_Sheep",                      { 60, 360, 0},  2, 1},
    {10, CharLeft,    "3_Sheep",                      { 85, 244, 0},  3, 1},
    {10, CharLeft,    "3_Sheep",                      {198, 244, 0},  3, 1},
    {10, CharLeft,    "3_Sheep",                      {310, 240, 0},  3, 1},
    {10, CharLeft,    "3_Sheep",                      { 66, 126, 0},  4, 1},
    {10, CharLeft,    "3_Sheep",                      {183, 126, 0},  4, 1},
    {10, CharLeft,    "3_Sheep",                      {300, 126, 0},  4, 1},
    {10, CharLeft,    "3_Sheep",                      { 72,  15, 0},  5, 1},
    {10, CharLeft,    "3_Sheep",                      {187,  15, 0},  5, 1},
    {10, CharLeft,    "3_Sheep",                      {302,  15, 0},  5, 1},
    {10, ObjectLeft,  "NUmber_6_Stone_Left.png",      {305, 385, 0},  1},
    {10, ObjectLeft,  "Num_3_house.png",              {235, 430, 0},  0},
    {10, ObjectLeft,  "NUm_2_Bush_1.png",             {155, 400, 0},  1},
    {10, CharRight,   "Farmer",                       {290, 370, 0},  2, 1.25f},
    {10, ObjectRight, "Num_1_Flower.png",             {175, 430, 0},  0},
    {10, ObjectRight, "NUm_2_Bush_1.png",             { 60, 415, 0},  1},
    {10, ObjectRight, "NUmber_6_Stone_Right.png",     {305, 280, 0},  2},
    {10, ObjectRight, "Number_10_JumpingRound.png",   {123, 252, 0},  3},
    // All ten
    {11, CharLeft,    "Duck2",                        {320, 280, 0},  1, 0.8f},
    {11, CharLeft,    "Horse",                        {180, 200, 0},  2, 0.8f},
    {11, CharLeft,    "8_Cat",                        {100, 130, 0},  3, 0.8f},
    {11, CharLeft,    "3_Sheep",                      {300, 120, 0},  4, 0.8f},
    {11, CharLeft,    "5_Dog",                        {230,  50, 0},  5, 0.8f},
    {11, CharLeft,    "7_Rabbit",                     {100,  20, 0},  6, 0.8f},
    {11, ObjectLeft,  "Num_2_House.png",              {170, 400, 0},  0},
    {11, CharRight,   "Farmer",                       {170, 270, 0},  2, 1.25f},
    {11, CharRight,   "10_Hen",                       {290, 370, 0},  1, 1},
    {11, CharRight,   "Cow",                          {260, 180, 0},  2, 0.7f},
    {11, CharRight,   "6_Duck",                       {100,  10, 0}, 20, 1},
    {11, CharRight,   "4_pig",                        {250,  10, 0}, 20, 1},
    {11, ObjectRight, "miniGames_level_Icon_2.png",   { 66, 122, 0}, 10},
    // The game menu
    {12, ObjectLeft,  "miniGames_level_Icon_1.png",   {280, 300, 0},  1},
    {12, ObjectLeft,  "miniGames_level_Icon_2.png",   {110, 300, 0},  1},
    {12, ObjectLeft,  "miniGames_level_Icon_3.png",   {280,  80, 0},  1},
    {12, ObjectLeft,  "miniGames_level_Icon_4.png",   {110,  30, 0},  1},
    {12, CharRight,   "Farmer",                       {100, 270, 0},  2, 1.25f},
    {12, ObjectRight, "Num_1_Flower.png",             {100, 300, 0},  1},
    {12, ObjectRight, "miniGames_level_Icon_5.png",   {290, 300, 0},  1},
    {12, ObjectRight, "miniGames_level_Icon_7.png",   {100,  30, 0},  1},
    {12, ObjectRight, "miniGames_level_Icon_6.png",   {280,  80, 0},  1},
    // Count
    {13, ObjectLeft,  "MiniGame_1_Mountain.png",      {190, 430, 0},  0},
    {13, ObjectLeft,  "NUmber_6_Stone_Left.png",      { 75, 390, 0},  1},
    {13, CharRight,   "Farmer",                       {290, 370, 0},  2, 1.25f},
    {13, ObjectRight, "Num_1_Flower.png",             {195, 430, 0},  0},
    {13, ObjectRight, "NUmber_6_Stone_Right.png",     { 70, 410, 0},  1},
    // Catch
    {14, ObjectLeft,  "NUm_2_Bush_1.png",             { 65, 405, 0},  1},
    {14, ObjectLeft,  "Num_3_house.png",              {240, 410, 0},  0},
    {14, ObjectLeft,  "NUmber_6_Stone_Left.png",      {295,  14, 0}, 10},
    {14, CharRight,   "Farmer",                       {290, 290, 0},  2, 1.25f},
    {14, ObjectRight, "NUm_2_Bush_1.png",             {200, 425, 0},  1},
    {14, ObjectRight, "NUmber_6_Stone_Right.png",     { 75, 405, 0},  1},
    // Find
    {15, ObjectLeft,  "Num_2_House.png",              {210, 415, 0},  0},
    {15, CharRight,   "Farmer",                       {290, 370, 0},  2, 1.25f},
    {15, ObjectRight, "Num_1_Flower.png",             {130, 420, 0},  1},
    // Move
    {16, ObjectLeft,  "Num_3_house.png",              {200, 415, 0},  0},
    {16, ObjectLeft,  "NUm_2_Bush_1.png",             { 58, 400, 0},  1},
    {16, ObjectLeft,  "NUm_2_Bush_1.png",             {315, 370, 0},  1},
    {16, ObjectLeft,  "Number_4_stone_Left.png",      {310,  16, 0}, 10},
    {16, CharRight,   "Farmer",                       {290, 370, 0},  2, 1.25f},
    {16, ObjectRight, "Num_1_Flower.png",             {170, 425, 0},  0},
    {16, ObjectRight, "Number_4_stone_Right.png",     { 55, 385, 0},  1},
    {16, ObjectRight, "Move_BIg_Fance.png",           {180,   0, 0},  5},
    {16, ObjectRight, "Move_Single_Fance.png",        {170,  10, 0},  5},
    // Pat
    {17, ObjectLeft,  "Pat_Moutain.png",              {190, 425, 0},  0},
    {17, CharRight,   "Farmer",                       {290, 370, 0},  2, 1.25f},
    {17, ObjectRight, "Num_1_Flower.png",             {100, 415, 0},  1},
    // Spot
    {18, ObjectLeft,  "Spot_Mountain.png",            {185, 430, 0},  0},
    {18, CharRight,   "Farmer",                       {320, 370, 0},  1, 1.25f},
    {18, ObjectRight, "Spot_Mountain.png",            {185, 430, 0},  0},
    {18, ObjectRight, "Num_1_Flower.png",             { 90, 405, 0},  0},
    // Clean
    {19, ObjectLeft,  "Number_8_Mountain.png",        {195, 430, 0},  0},
    {19, ObjectLeft,  "Clean_Book_Obj_L.png",         {280, 375, 0},  1},
    {19, ObjectLeft,  "Clean_Book_Obj_Water.png",     { 62, 290, 0},  2},
    {19, CharRight,   "Farmer",                       {320, 370, 0},  1, 1.25f},
    {19, ObjectRight, "Num_1_Flower.png",             {165, 425, 0},  0},
    {19, ObjectRight, "Clean_Book_Obj_R.png",         { 85, 320, 0},  2},
};
// clang-format on

}  // namespace

// Fills the tables but makes no nodes: append leaves each node slot empty until makeCharacter or
// makeScenery sets it. It adds to what is already there and clears nothing, so it relies on
// finding the tables empty. After a second run every object would be listed twice, and
// Create_BookPage would build both copies.
void PlayArea::SetObjects() {
    // The order of kRows becomes the order of the tables, so sorting the list would renumber the
    // objects. The right page of view 9 has a flower, a bush, the rabbit hole and five carrot
    // holes in rows 0 to 7, so its carrots start at 8. The left has a house, a bush and four
    // holes, so they start at 6. firstCarrotRow returns these same two numbers.
    for (const Row& row : kRows) {
        // Only the two left tables are named, so everything else counts as right, and a further
        // left table would have to be added to this test.
        const Page page =
            Page::of(row.view, row.table == CharLeft || row.table == ObjectLeft ? Side::Left : Side::Right);
        // The values follow the order of PageObjectRecord, not of Row, with the rotation second
        // and the position after the scale. The rotation starts as {35, 180, 0} on the left and
        // {35, 0, 0} on the right. The global z is left out and stays 0 in every record, so these
        // objects are ordered by local z alone.
        PageObjectRecord record{row.name, leaningBack(page.side), row.loadScale, row.position, row.localZ};
        // Only x is replaced, 35 by 50, which cancels the book layer's tilt of -50. A right page's
        // character becomes {50, 0, 0}, as characterRotation gives. The rabbit that stands square
        // becomes {50, 180, 0}: it has to keep the 180 to face the child once its leaf lies on the
        // left.
        if (row.table == CharRight || row.standsSquare) record.rotation.x = characterRotation(Side::Right).x;
        // The kind decides whether the row becomes a Skeleton or a Sprite, and so how its name is
        // read. A character listed under a scenery table would have its bare name passed to
        // Sprite::create as a picture file.
        if (row.table == CharLeft || row.table == CharRight) {
            // A page with no such line keeps an empty table, as both pages of view 0 and the left
            // pages from view 12 on do, and populate then makes no characters for it.
            characters(page).append(record);
        } else {
            // Each view from 0 to 19 has scenery on both sides. On the right page of view 10 the
            // appends give flower 0, bush 1, stone 2 and trampoline 3, the value of
            // kTrampolineRow.
            scenery(page).append(record);
        }
    }
}

}  // namespace book
