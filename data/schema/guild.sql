-- Guild levels, sciences, donations and weekly activities.
-- GuildActivite_weak is read as the cell's integer, so it is stored as an integer. GuildActivite_activities
-- holds entries separated by "}," of nine elements: title, icon, description, time, detail description,
-- id, type, show type, opening level.
CREATE TABLE Guild (
  Guild_index TEXT,
  Guild_level TEXT,
  Guild_gold TEXT,
  Guild_upgradeNeedWealth TEXT,
  Guild_LVUPNeedContribution TEXT,
  Guild_menbers TEXT,
  Guild_desc TEXT,
  Guild_vice TEXT,
  Guild_official TEXT
);
INSERT INTO Guild VALUES ('1', '1', '100', '1000', '500', '20', 'Sample guild level', '1', '2');

CREATE TABLE Guildskill (
  Guildskill_name TEXT,
  Guildskill_GuildLevel TEXT,
  Guildskill_skillID TEXT,
  Guildskill_level TEXT,
  Guildskill_desc TEXT,
  Guildskill_needContribution TEXT,
  Guildskill_pic TEXT,
  Guildskill_param TEXT
);
INSERT INTO Guildskill VALUES ('Sample science', '1', '1', '1', 'Sample effect', '100', 'samplescience', '5');

CREATE TABLE Guilddonation (
  Guilddonation_ID TEXT,
  Guilddonation_sliver TEXT,
  Guilddonation_gold TEXT,
  Guilddonation_exp TEXT,
  Guilddonation_wealth TEXT,
  Guilddonation_name TEXT,
  Guilddonation_icon TEXT,
  Guilddonation_level TEXT,
  Guilddonation_sliverLevel TEXT
);
INSERT INTO Guilddonation VALUES ('1', '1000', '0', '10', '10', 'Sample donation', 'sampledonation', '0', '1');

CREATE TABLE GuildActivite (
  GuildActivite_weak INTEGER,
  GuildActivite_activities TEXT
);
INSERT INTO GuildActivite VALUES (1,
  'Sample activity,sampleicon,Sample description,20:00,Sample details,1,1,1,10');
