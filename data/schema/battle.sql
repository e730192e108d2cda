-- Battle data: cards, monsters, skills, statuses, effects, maps and terrain, sounds, positioned texts,
-- robot opponents, the actor's levels and body parts, and what the board draws.
-- Lists are {a,b,c} (card_abilities, Topography_abilities) or a,b,c (attack and effect parameters);
-- points are {x,y}.
CREATE TABLE Card (
  card_name TEXT,
  card_ID TEXT,
  card_resID TEXT,
  card_type TEXT,
  card_quality TEXT,
  card_cdTime TEXT,
  card_monsterID TEXT,
  card_skillID TEXT,
  card_des TEXT,
  card_nextCardID TEXT,
  card_heChengRate TEXT,
  card_returanRate TEXT,
  card_file TEXT,
  card_forBuilding TEXT,
  card_auctionFloor TEXT,
  card_auctionCeiling TEXT,
  card_flag TEXT,
  card_abilities TEXT
);
INSERT INTO Card VALUES ('Sample creature card', '1001', 'sample_card', '1', '1', '2', '2001', '0', 'Sample card', '1002', '50', '10', 'sample_card.png', '0', '10', '100', '0', '{1,2}');
INSERT INTO Card VALUES ('Sample creature card+', '1002', 'sample_card', '1', '2', '2', '2001', '0', 'Sample card, one grade up', '0', '0', '10', 'sample_card.png', '1', '20', '200', '0', '{1,2}');

CREATE TABLE monster (
  monster_name TEXT,
  monster_ID TEXT,
  monster_animateItem TEXT,
  monster_type TEXT,
  monster_phyle TEXT,
  monster_HP TEXT,
  monster_attack TEXT,
  monster_AIType TEXT,
  monster_attackType TEXT,
  monster_ability1 TEXT,
  monster_ability2 TEXT,
  monster_ability3 TEXT,
  monster_ability4 TEXT,
  monster_ability5 TEXT,
  monster_normalSkillID TEXT,
  monster_unique TEXT,
  monster_speed TEXT,
  monster_aura TEXT,
  monster_moveStyle TEXT,
  monster_isTask TEXT
);
INSERT INTO monster VALUES ('Sample monster', '2001', 'sample_figure', '1', '1', '10', '3', '0', '0', '0', '0', '0', '0', '0', '3001', '0', '1', '', 'walk', '0');

CREATE TABLE Skill (
  skill_ID TEXT,
  skill_skillName TEXT,
  skill_des TEXT,
  skill_lsEffect TEXT,
  skill_jobID TEXT,
  skill_serverClassID TEXT,
  skill_clientViewClassID TEXT,
  skill_selectType TEXT,
  skill_targetType TEXT,
  skill_fly TEXT,
  skill_flySpeed TEXT,
  skill_haveDam TEXT,
  skill_damType TEXT,
  skill_damValue TEXT,
  skill_haveCure TEXT,
  skill_cureValue TEXT,
  skill_statusID TEXT,
  skill_statusVeracity TEXT,
  skill_areaID TEXT,
  skill_actionType TEXT,
  skill_skillView TEXT,
  skill_damtypeForce TEXT,
  skill_isTemp TEXT,
  skill_startX TEXT,
  skill_endX TEXT
);
INSERT INTO Skill VALUES ('3001', 'Sample strike', 'Sample skill', '0', '0', '1', '1', '0', '0', '0', '0', '1', '0', '2', '0', '0', '0', '0', '1', '0', 'sample_strike', '0', '0', '0', '0');

CREATE TABLE Status (
  Status_ID TEXT,
  Status_name TEXT,
  Status_desc TEXT,
  Status_turns TEXT,
  Status_harm TEXT,
  Status_image TEXT,
  Status_effect1 TEXT,
  Status_effect2 TEXT,
  Status_effect3 TEXT,
  Status_effect4 TEXT,
  Status_effect5 TEXT,
  Status_statusView TEXT,
  Status_subFlag TEXT
);
INSERT INTO Status VALUES ('1', 'Sample status', 'Sample status', '2', '0', 'sample_status.png', '0', '0', '0', '0', '0', '', '0');

CREATE TABLE Effect (
  effect_typeID TEXT,
  effect_typeDes TEXT,
  effect_ID TEXT,
  effect_name TEXT,
  effect_des TEXT,
  effect_sourceView TEXT,
  effect_destView TEXT
);
INSERT INTO Effect VALUES ('1', 'Sample effect type', '1', 'Sample effect', 'Sample effect', '', '');

CREATE TABLE mapinfo (
  mapinfo_ID TEXT,
  mapinfo_name TEXT,
  mapinfo_lmgPath TEXT,
  mapinfo_toPath TEXT,
  mapinfo_mapImg TEXT,
  mapinfo_soundID TEXT
);
INSERT INTO mapinfo VALUES ('1', 'Sample map', 'sample_map.png', 'sample_map.xml', 'sample_map_small.png', '1');

CREATE TABLE Topography (
  Topography_name TEXT,
  Topography_id TEXT,
  Topography_animateItem TEXT,
  Topography_turns TEXT,
  Topography_abilities TEXT,
  Topography_layout TEXT,
  Topography_desc TEXT
);
INSERT INTO Topography VALUES ('Sample rock', '1', 'sample_rock', '0', '{}', '0', 'Sample terrain');

CREATE TABLE sound (
  sound_name TEXT,
  sound_ID TEXT,
  sound_resPath TEXT,
  sound_type TEXT
);
INSERT INTO sound VALUES ('Sample sound', '1', 'sound/sample.ogg', '0');

CREATE TABLE StringRes (
  stringRes_ID TEXT,
  stringRes_contentDes TEXT,
  stringRes_positionDes TEXT
);
INSERT INTO StringRes VALUES ('1', 'Sample text', '{0,0}');

CREATE TABLE robot (
  robot_ID TEXT,
  robot_monsterID TEXT,
  robot_deckID TEXT,
  robot_HP TEXT,
  robot_name TEXT,
  robot_level TEXT,
  robot_occ TEXT,
  robot_sex TEXT,
  robot_breakOut1 TEXT,
  robot_breakOut2 TEXT,
  robot_breakOut3 TEXT,
  robot_goods1 TEXT,
  robot_goods2 TEXT,
  robot_goods3 TEXT,
  robot_goods4 TEXT
);
INSERT INTO robot VALUES ('1', '2001', '1', '30', 'Sample robot', '1', '1', '0', '0', '0', '0', '4001', '0', '0', '0');

CREATE TABLE ActorLevelInfo (
  ActorLevelInfo_level TEXT,
  ActorLevelInfo_HP TEXT,
  ActorLevelInfo_nextLevelExp TEXT,
  ActorLevelInfo_cardExps TEXT,
  ActorLevelInfo_deckCapacity TEXT,
  ActorLevelInfo_pvpExp TEXT,
  ActorLevelInfo_pvpSilver TEXT
);
INSERT INTO ActorLevelInfo VALUES ('1', '30', '100', '0', '20', '0', '0');

CREATE TABLE actor (
  actor_sex TEXT,
  actor_component TEXT,
  actor_modelID TEXT,
  actor_animateName TEXT
);
INSERT INTO actor VALUES ('0', '0', '1', 'sample_body');

CREATE TABLE fashion (
  fashion_modelID TEXT,
  fashion_weaponMode TEXT
);
INSERT INTO fashion VALUES ('1', '0');

CREATE TABLE AnimateItemInfo (
  AnimateItemInfo_name TEXT,
  AnimateItemInfo_type TEXT,
  AnimateItemInfo_width TEXT,
  AnimateItemInfo_height TEXT,
  AnimateItemInfo_speed TEXT,
  AnimateItemInfo_attackOffset TEXT,
  AnimateItemInfo_bloodOffset TEXT,
  AnimateItemInfo_nameOffset TEXT,
  AnimateItemInfo_swf TEXT,
  AnimateItemInfo_scale TEXT,
  AnimateItemInfo_anchor TEXT,
  AnimateItemInfo_mount TEXT,
  AnimateItemInfo_satusName TEXT,
  AnimateItemInfo_statusDir TEXT,
  AnimateItemInfo_statusFile TEXT,
  AnimateItemInfo_statusLoop TEXT,
  AnimateItemInfo_statusFRate TEXT,
  AnimateItemInfo_statusAttackParam TEXT
);
INSERT INTO AnimateItemInfo VALUES ('sample_figure', '1', '80', '80', '1.0', '{0,40}', '{0,90}', '{0,100}', 'sample_figure', '1', '{0.5,0}', '{0,0}', 'stand', '0', 'sample_figure_stand', '1', '8', '');
INSERT INTO AnimateItemInfo VALUES ('sample_figure', '1', '80', '80', '1.0', '{0,40}', '{0,90}', '{0,100}', 'sample_figure', '1', '{0.5,0}', '{0,0}', 'attack', '0', 'sample_figure_attack', '0', '12', '3');

CREATE TABLE MagicItemInfo (
  MagicItemInfo_name TEXT,
  MagicItemInfo_type TEXT,
  MagicItemInfo_effectName TEXT,
  MagicItemInfo_effectAnimateName TEXT,
  MagicItemInfo_effectSoundID TEXT,
  MagicItemInfo_effectOffset TEXT,
  MagicItemInfo_effectSpeed TEXT,
  MagicItemInfo_effectLife TEXT,
  MagicItemInfo_effectParams TEXT
);
INSERT INTO MagicItemInfo VALUES ('sample_magic', '0', 'hit', 'sample_hit', '1', '{0,0}', '1.0', '1', '');
