-- Timed activities: one template per row. The targets cell packs the goals with their prizes:
-- {{kind,value,...,{(prize),(prize)}},...}; only the last goal may go without a prize list.
-- Prizes: (1,id,count,type) an item, (2,card id) a card, (3,type,id,count,icon) a card pack.
CREATE TABLE timeActivity (
  timeActivity_index TEXT,
  timeActivity_templeID TEXT,
  timeActivity_clientType TEXT,
  timeActivity_serverType TEXT,
  timeActivity_fubenID TEXT,
  timeActivity_fubenMode TEXT,
  timeActivity_emailmsgID TEXT,
  timeActivity_cardQuality TEXT,
  timeActivity_clanLevel TEXT,
  timeActivity_gongxian TEXT,
  timeActivity_name TEXT,
  timeActivity_background TEXT,
  timeActivity_rule TEXT,
  timeActivity_silver TEXT,
  timeActivity_gold TEXT,
  timeActivity_tp TEXT,
  timeActivity_before TEXT,
  timeActivity_cardID TEXT,
  timeActivity_cardNum TEXT,
  timeActivity_discountBao TEXT,
  timeActivity_discountTool TEXT,
  timeActivity_discount TEXT,
  timeActivity_targets TEXT
);
INSERT INTO timeActivity VALUES ('1', '1', '1', '1', '0', '0', '0', '0', '0', '0', 'Sample activity',
  'sample_activity.png', 'Sample rule', '0', '0', '0', '0', '0', '0', '0', '0', '0',
  '{{1,5,{(1,100,3,1),(2,1001)}},{-1,10}}');
